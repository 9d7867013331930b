#include "engine/render/SvgRasterCache.h"

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>

#include "engine/platform/MappedFile.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"

namespace engine {
namespace {

// Smaller pictures draw about as fast as a file could be looked for, read and checked; larger
// ones take the rasteriser milliseconds each (a 220 x 90 button 2 ms, 800 x 560 some 20 ms), and
// the road to the main menu draws a score of them.
constexpr std::int64_t kSmallestCachedPixels = 1 << 14;
constexpr char kMagic[8] = {'V', 'E', 'S', 'K', 'R', 'S', 'T', '1'};

struct Header {
    char magic[8];
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t svgBytes;
};

std::filesystem::path entryFor(std::string_view svg, int width, int height) {
    const std::size_t key = std::hash<std::string_view>{}(svg);
    return Paths::persistentData() / "RasterCache" /
           (std::to_string(key) + "-" + std::to_string(width) + "x" + std::to_string(height) +
            ".raster");
}

std::optional<Bitmap> read(const std::filesystem::path& entry, std::string_view svg) {
    // Mapped, not read: a full-screen entry is 8 MB that the file cache already holds, and
    // reading it would first fault in as much fresh memory.
    std::optional<MappedFile> file = MappedFile::open(entry);
    Header header{};
    if (!file || file->bytes().size() < sizeof header) {
        return std::nullopt;
    }
    const std::span<const std::byte> bytes = file->bytes();
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.svgBytes != svg.size() ||
        header.width == 0 || header.height == 0 ||
        std::int64_t{header.width} * header.height < kSmallestCachedPixels ||
        header.width > 1 << 15 || header.height > 1 << 15) {
        return std::nullopt;
    }
    const std::size_t pixelsAt = sizeof header + svg.size();
    const std::size_t pixelBytes = std::size_t{header.width} * header.height * sizeof(Color32);
    if (bytes.size() != pixelsAt + pixelBytes ||
        std::memcmp(bytes.data() + sizeof header, svg.data(), svg.size()) != 0) {
        return std::nullopt;
    }
    return Bitmap(static_cast<int>(header.width), static_cast<int>(header.height), std::move(*file),
                  pixelsAt);
}

// Into a file of its own first, renamed into place: a reader never sees half an entry.
void store(const std::filesystem::path& entry, std::string_view svg, const Bitmap& pixels) {
    static std::atomic<unsigned> written{0};
    std::error_code error;
    std::filesystem::create_directories(entry.parent_path(), error);
    const std::filesystem::path part =
        entry.string() + ".part" + std::to_string(getpid()) + "-" + std::to_string(written++);
    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.width = static_cast<std::uint32_t>(pixels.width());
    header.height = static_cast<std::uint32_t>(pixels.height());
    header.svgBytes = svg.size();
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(svg.data(), static_cast<std::streamsize>(svg.size()));
        out.write(reinterpret_cast<const char*>(pixels.pixels().data()),
                  static_cast<std::streamsize>(pixels.pixels().size_bytes()));
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, error);
            return;
        }
    }
    std::filesystem::rename(part, entry, error);
    if (error) {
        std::filesystem::remove(part, error);
    }
}

}  // namespace

std::optional<Bitmap> rasteriseSvgCached(std::string_view svg, int width, int height) {
    const std::filesystem::path entry = entryFor(svg, width, height);
    if (auto cached = read(entry, svg)) {
        return cached;
    }
    auto pixels = rasteriseSvg(svg, width, height);
    if (pixels && std::int64_t{pixels->width()} * pixels->height() >= kSmallestCachedPixels) {
        store(entry, svg, *pixels);
    }
    return pixels;
}

}  // namespace engine
