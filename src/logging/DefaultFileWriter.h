#pragma once

#include "src/logging/LogFileWriter.h"

namespace VeskUtils::Common::Logging {

// The "GENERAL" log of the run in the persistent data folder: it takes every record, and at most
// ten such files are kept.
class DefaultFileWriter final : public LogFileWriter {
public:
    static constexpr const char* kBaseFileName = "GENERAL";
    static constexpr int kMaxFileCount = 10;

    DefaultFileWriter();

    std::optional<std::set<std::string>> HandledTags() const override { return std::nullopt; }
    bool GuardFileCount() const override { return true; }
    int MaxFileCount() const override { return kMaxFileCount; }
    std::filesystem::path FolderPath() const override { return _FolderPath; }
    void Write(const TagArray& tags, const Message& message) override;
    // Writes the record of a line given as views, copying nothing out of them, with the stack
    // `frames` that the caller took.
    void Write(const LineTags& tags, const std::optional<std::string_view>& message,
               const engine::CallStackFrames& frames) {
        WriteLine(tags, message, frames);
    }
    using LogFileWriter::Write;

private:
    const std::filesystem::path _FolderPath;
};

}  // namespace VeskUtils::Common::Logging
