#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "engine/core/CallStack.h"
#include "engine/core/Event.h"
#include "engine/platform/SharedAppendFile.h"
#include "src/logging/LineText.h"
#include "src/logging/Message.h"

namespace VeskUtils::Common::Logging {

// One open log file in append mode, flushed after every record. A writer opens its file from its
// own constructor (CreateFile); after any failure it stays unusable for the rest of the run, and
// it closes for good when the application quits.
class LogFileWriter {
public:
    explicit LogFileWriter(std::string baseFileName);
    virtual ~LogFileWriter();
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // Flushes and closes the file; later writes are skipped.
    virtual void Dispose();
    // The tags whose reports this writer takes; nullopt means none, and such a writer is refused.
    virtual std::optional<std::set<std::string>> HandledTags() const = 0;
    virtual bool GuardFileCount() const = 0;
    virtual int MaxFileCount() const = 0;
    virtual std::filesystem::path FolderPath() const = 0;
    virtual void Write(const TagArray& tags, const Message& message);
    // The line a record carries: its tags upper-cased, a blank, the message.
    virtual std::string WriteTag(const TagArray& tags, const Message& message);

    // Appends one record: the time, the text and the calling thread's call stack.
    void Write(const std::string& text);

    const std::string& BaseFileName() const noexcept { return _baseFileName; }
    bool IsUsable() const noexcept { return _isUsable; }
    bool CreateWasCalled() const noexcept { return _createWasCalled; }
    bool IsDisposed() const noexcept { return _isDisposed; }
    std::filesystem::path FullFilePath() const;

    static std::filesystem::path GetDefaultLogFolder();

protected:
    // Prunes old files of this base name if the writer guards their count, then opens a new file
    // named after the base name and the local time.
    void CreateFile();
    // Appends the record of the line that this class's own WriteTag would make, without making
    // the line first, with the stack `frames` (taken by the caller): for writers that keep that
    // WriteTag.
    void WriteLine(const LineTags& tags, const std::optional<std::string_view>& message,
                   const engine::CallStackFrames& frames);

private:
    struct Record {
        std::string_view whole;
        std::string_view line;
    };

    // The whole record of a line, in the calling thread's own buffer.
    static Record record(const LineTags& tags, const std::optional<std::string_view>& message,
                         const engine::CallStackFrames& frames);
    bool EnforceFileCountGuard();
    void open(const std::filesystem::path& folder, const std::string& stem);

    const std::string _baseFileName;
    std::atomic<bool> _isUsable{false};
    std::atomic<bool> _createWasCalled{false};
    std::atomic<bool> _isDisposed{false};
    // Held to open and close the file. Records take no lock: the file keeps each whole, and they
    // reach the file only once _isUsable says it is open.
    mutable std::mutex _WriteLock;
    std::optional<engine::SharedAppendFile> Writer;
    std::filesystem::path _fullFilePath;
    engine::ListenerToken _quitToken;
};

}  // namespace VeskUtils::Common::Logging
