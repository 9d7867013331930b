#include "src/logging/DefaultFileWriter.h"

namespace VeskUtils::Common::Logging {

DefaultFileWriter::DefaultFileWriter()
    : LogFileWriter(kBaseFileName), _FolderPath(GetDefaultLogFolder()) {
    CreateFile();
}

}  // namespace VeskUtils::Common::Logging
