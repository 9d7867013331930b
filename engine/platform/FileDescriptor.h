#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {

// An open file of the operating system, closed when it goes. Every failure is an IOError that
// names the file and the system's reason.
class FileDescriptor {
public:
    // A new file only the user may read and write; fails when something is there already.
    static FileDescriptor createNew(const std::filesystem::path& path);
    // A new file with a unique name made from a pattern ending in "XXXXXX", which receives it.
    static FileDescriptor createUnique(std::filesystem::path& pattern);
    // A new file that every write appends to, with the permissions the user's mask leaves;
    // nothing when the name is taken.
    static std::optional<FileDescriptor> createForAppending(const std::filesystem::path& path);

    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    void writeAll(const char* data, std::size_t size);
    // The same without throwing, for writers on several threads at once: the system's reason
    // when a write fails. On a file made for appending, each call that succeeds at once (all of
    // it in one system call) lands whole, never interleaved with another thread's.
    std::error_code tryWriteAll(const char* data, std::size_t size) noexcept;
    // Flushes to the disk and closes; the file is whole on disk once this returns.
    void syncAndClose();

private:
    FileDescriptor(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}

    int fd_;
    std::filesystem::path path_;
};

// Throws the IOError for what failed on the path, with the system's reason (errno).
[[noreturn]] void failOnFile(const char* what, const std::filesystem::path& path);

}  // namespace engine
