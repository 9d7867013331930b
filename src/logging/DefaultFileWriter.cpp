/*
 * Opens the general log on construction and records each line with its call stack.
 */
#include "src/logging/DefaultFileWriter.h"

namespace VeskUtils::Common::Logging {

DefaultFileWriter::DefaultFileWriter()
    : LogFileWriter(kBaseFileName), _FolderPath(GetDefaultLogFolder()) {
    // By now _FolderPath is set and virtual calls reach this class's overrides.
    CreateFile();
}

void DefaultFileWriter::Write(const TagArray& tags, const Message& message) {
    WriteLine({std::nullopt, tags}, textOf(message), engine::currentCallStackFrames());
}

}  // namespace VeskUtils::Common::Logging
