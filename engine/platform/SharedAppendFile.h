#pragma once

#include <atomic>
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
// never interleaved with another. The thread holding the file writes, in one system call, every
// record that other threads left waiting meanwhile, then its own: under contention the file costs
// one write for many records instead of one each. The waiting threads spin briefly on their own
// record's flag for a while before they sleep, as a batch takes only microseconds to write.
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
    // every later record fails with the same reason. After close() nothing is written.
    std::error_code append(std::string_view record);
    // Closes the file once the records already waiting are out.
    void close();

private:
    // A record left for the holder of the file to write; it lives on its appender's stack until
    // `written` is set.
    struct Waiting {
        std::string_view record;
        Waiting* next = nullptr;  // the one left before it
        std::error_code result;
        std::atomic<bool> written{false};
    };

    explicit SharedAppendFile(FileDescriptor file) : file_(std::move(file)) {}

    void leave(Waiting& waiting);
    // With the file just taken: writes what waits and `own`, lets go of the file and wakes the
    // sleeping waiters.
    std::error_code writeHeld(const std::string_view* own);
    // Writes every waiting record, oldest first, and then `own` if given.
    std::error_code writeWaiting(const std::string_view* own);
    std::error_code writeOut(std::string_view data);

    std::optional<FileDescriptor> file_;
    std::mutex holder_;                       // held by the thread writing
    std::atomic<Waiting*> waiting_{nullptr};  // newest first
    std::atomic<std::uint32_t> batches_{0};   // batches written, for sleeping waiters
    // Guarded by holder_:
    std::string batch_;
    std::error_code failure_;
};

}  // namespace engine
