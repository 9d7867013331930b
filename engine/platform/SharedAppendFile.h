#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

namespace engine {

// A file that threads append records to, every record written out before append() returns and
// never interleaved with another. A thread that finds another writing leaves its record queued
// for that thread, which writes everything queued behind it in one system call: under contention
// the file costs one write for many records instead of one each.
class SharedAppendFile {
public:
    // A new file; nothing when the name is taken. Fails (IOError) as the file descriptor does.
    static std::optional<SharedAppendFile> createNew(const std::filesystem::path& path);

    SharedAppendFile(SharedAppendFile&& other) noexcept;
    SharedAppendFile& operator=(SharedAppendFile&&) = delete;
    SharedAppendFile(const SharedAppendFile&) = delete;
    SharedAppendFile& operator=(const SharedAppendFile&) = delete;
    ~SharedAppendFile() = default;

    // The system's reason when the write that carried the record failed; once one has failed,
    // every later record fails with the same reason.
    std::error_code append(std::string_view record);

private:
    explicit SharedAppendFile(FileDescriptor file) : file_(std::move(file)) {}

    // Writes what is queued until nothing is; called with the lock held, returns with it held.
    void writeQueued(std::unique_lock<std::mutex>& lock);

    FileDescriptor file_;
    std::mutex mutex_;
    std::condition_variable written_;
    std::string queued_;
    std::string writing_;
    std::uint64_t lastQueued_ = 0;   // number of the newest record queued
    std::uint64_t lastWritten_ = 0;  // number of the newest record whose write has returned
    bool writerBusy_ = false;
    std::uint64_t firstFailed_ = 0;  // number of the first record whose write failed, or 0
    std::error_code failure_;
};

}  // namespace engine
