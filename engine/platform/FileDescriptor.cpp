/*
 * Wraps one POSIX descriptor from creation to close. The factories create a new file and hand its
 * descriptor to an object that closes it, in syncAndClose() or else in the destructor. An fd_ of
 * -1 marks an object with nothing left to close.
 */
#include "engine/platform/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Errors.h"

namespace engine {

void failOnFile(const char* what, const std::filesystem::path& path) {
    throw IOError(std::string(what) + " '" + path.string() + "': " + std::strerror(errno));
}

FileDescriptor FileDescriptor::createNew(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0) {
        failOnFile("Cannot create", path);
    }
    return {fd, path};
}

FileDescriptor FileDescriptor::createUnique(std::filesystem::path& pattern) {
    std::string name = pattern.string();
    // mkostemp() writes the chosen name over the X's in place, so it works on a copy that goes
    // back to the caller on success.
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        failOnFile("Cannot create a file like", pattern);
    }
    pattern = name;
    return {fd, pattern};
}

std::optional<FileDescriptor> FileDescriptor::createForAppending(
    const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) {
            return std::nullopt;
        }
        failOnFile("Cannot create", path);
    }
    return FileDescriptor(fd, path);
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)) {
    // Otherwise both destructors would close the same number, which may by then belong to another
    // file.
    other.fd_ = -1;
}

void FileDescriptor::writeAll(const char* data, std::size_t size) {
    // A set error code means failure; errno still holds the reason for failOnFile().
    if (tryWriteAll(data, size)) {
        failOnFile("Cannot write", path_);
    }
}

std::error_code FileDescriptor::tryWriteAll(const char* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {errno, std::generic_category()};
        }
        // write() may take less than it was given: if 6 of 10 bytes go out, the next round sends
        // the last 4.
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return {};
}

void FileDescriptor::syncAndClose() {
    const bool synced = ::fsync(fd_) == 0;
    const bool closed = ::close(fd_) == 0;
    // Cleared before a possible throw, so that the destructor does not close the descriptor again.
    fd_ = -1;
    if (!synced || !closed) {
        failOnFile("Cannot flush", path_);
    }
}

}  // namespace engine
