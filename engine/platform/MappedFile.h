#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>

namespace engine {

// A file's bytes in memory without reading them: the system brings each page in from its
// file cache the first time it is touched, so a large file that is already cached costs next to
// nothing to open. The mapping is private: writes change only this copy, never the file.
class MappedFile {
public:
    // Nothing when the file cannot be opened or mapped, or is empty.
    static std::optional<MappedFile> open(const std::filesystem::path& path);

    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<std::byte> bytes() const noexcept { return {data_, size_}; }

private:
    MappedFile(std::byte* data, std::size_t size) noexcept : data_(data), size_(size) {}

    std::byte* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine
