/*
 * Maps a whole regular file and owns the mapping until destruction or a move. A null data_ marks
 * an object without one, which the destructor and move assignment check before unmapping.
 */
#include "engine/platform/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace engine {

std::optional<MappedFile> MappedFile::open(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat status {};
    std::size_t size = 0;
    // Starts as the failure value, so that a failed fstat(), a folder or an empty file leaves by
    // the same exit as a failed mmap().
    void* data = MAP_FAILED;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        size = static_cast<std::size_t>(status.st_size);
        // A private mapping may be writable although the descriptor is read-only.
        data = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    }
    // The mapping keeps the file open by itself.
    ::close(fd);
    if (data == MAP_FAILED) {
        return std::nullopt;
    }
    return MappedFile(static_cast<std::byte*>(data), size);
}

MappedFile::~MappedFile() {
    if (data_) {
        ::munmap(data_, size_);
    }
}

MappedFile::MappedFile(MappedFile&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        if (data_) {
            ::munmap(data_, size_);
        }
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

}  // namespace engine
