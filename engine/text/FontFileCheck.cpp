/*
 * Checks that a font's table directory is whole and that its tables end inside the file.
 * fontFileProblem finds where the directory starts and directoryProblem walks it, giving the first
 * problem met as a phrase for a message, or nothing. What the tables contain is not looked at.
 */
#include "engine/text/FontFileCheck.h"

#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kDirectorySize = 12;
constexpr std::size_t kRecordSize = 16;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

// The table directory that starts at `at`.
std::optional<std::string> directoryProblem(std::string_view bytes, std::size_t at) {
    if (bytes.size() < at + kDirectorySize) {
        return "the file ends inside its table directory";
    }
    const std::uint32_t version = bigEndian(bytes, at, 4);
    if (version != 0x00010000 && version != 0x4F54544F /* OTTO */ &&
        version != 0x74727565 /* true */) {
        return "it is no TrueType or OpenType font";
    }
    const std::size_t tables = bigEndian(bytes, at + 4, 2);
    if (tables == 0) {
        return "it has no tables";
    }
    // Covers all records at once, so the loop below can read them without further checks: 10
    // tables need 12 + 10 * 16 = 172 bytes from `at`.
    if (bytes.size() < at + kDirectorySize + tables * kRecordSize) {
        return "the file ends inside its table directory";
    }
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = at + kDirectorySize + i * kRecordSize;
        // Held in 64 bits so that the sum below cannot wrap: offset 0xFFFFFFF0 with length 0x20
        // would come to 0x10 in 32 bits and pass.
        const std::uint64_t offset = bigEndian(bytes, record + 8, 4);
        const std::uint64_t length = bigEndian(bytes, record + 12, 4);
        if (offset + length > bytes.size()) {
            return "the file ends before its table '" + std::string(bytes.substr(record, 4)) +
                   "' does";
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> fontFileProblem(std::string_view bytes) {
    if (bytes.size() >= kDirectorySize && bytes.substr(0, 4) == "ttcf") {
        // A collection: the first font is the one opened.
        return directoryProblem(bytes, bigEndian(bytes, kDirectorySize, 4));
    }
    return directoryProblem(bytes, 0);
}

}  // namespace engine
