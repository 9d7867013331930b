/*
 * Finds, caches, measures and draws fonts with SDL_ttf. A resource path is resolved to a font
 * file, whose bytes are read and checked once and kept in a Font; the cache holds one Font per
 * file. Measuring and drawing ask Faces for a face of the wanted size and outline, which is opened
 * from those bytes on first use. The faces go on reading from the bytes, so these must neither
 * change nor go away while a face is open.
 */
#include "engine/text/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/core/AssetFailures.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"
#include "engine/render/SurfaceBitmap.h"
#include "engine/text/FontFileCheck.h"

namespace engine {
namespace {

constexpr int kLargestSize = 1024;

void ensureTtf() {
    // The static runs TTF_Init once and keeps its result: after a failed start, each later call
    // throws without trying again.
    static const bool started = TTF_Init() == 0;
    if (!started) {
        throw InvalidOperationError(std::string("Text rendering could not start: ") +
                                    TTF_GetError());
    }
}

// A description comes before a bare font file of the same path. The file it names is relative to
// the description's own folder: "fonts/Title.font.json" naming "Bold.ttf" gives "fonts/Bold.ttf".
std::optional<std::filesystem::path> fontFile(std::string_view path) {
    if (const auto description = Resources::find(path, {".font.json"})) {
        if (AssetFailures::known(*description)) {
            return std::nullopt;
        }
        try {
            const Json json = Json::parse(readFile(*description).value_or(""));
            return description->parent_path() / json.at("file").get<std::string>();
        } catch (const Json::exception& e) {
            AssetFailures::report(*description, e.what());
            return std::nullopt;
        }
    }
    return Resources::find(path, {".ttf", ".otf"});
}

std::map<std::filesystem::path, std::unique_ptr<Font>>& loadedFonts() {
    static std::map<std::filesystem::path, std::unique_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

// One opened face per pixel size and outline. A face keeps the glyphs it drew, and SDL_ttf forgets
// them all whenever the outline changes: outlined text drawn with the plain face would draw every
// glyph afresh, twice, for each block of text.
struct Font::Faces {
    std::map<std::pair<int, int>, TTF_Font*> bySizeAndOutline;

    TTF_Font* at(const std::string& bytes, int pixelSize, int outline = 0) {
        // Both values are limited before they form the key, so sizes 0 and -5 share the face of
        // size 1, and 5000 uses that of 1024.
        pixelSize = std::clamp(pixelSize, 1, kLargestSize);
        outline = std::max(0, outline);
        // Adds a null entry for a new key. If opening fails it stays null, and the next call tries
        // again.
        auto& face = bySizeAndOutline[{pixelSize, outline}];
        if (!face) {
            // SDL_RWFromConstMem makes no copy of the bytes. The argument 1 hands the stream to
            // SDL_ttf, which closes it with the face.
            face = TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())),
                                  1, pixelSize);
            if (face && outline > 0) {
                TTF_SetFontOutline(face, outline);
            }
        }
        return face;
    }

    ~Faces() {
        for (auto& [key, face] : bySizeAndOutline) {
            TTF_CloseFont(face);
        }
    }
};

Font::Font(std::string name, std::string fileBytes)
    : name_(std::move(name)), bytes_(std::move(fileBytes)), faces_(std::make_unique<Faces>()) {
    ensureTtf();
    // Comes before the first open, so that bytes found damaged don't reach SDL_ttf.
    if (const auto problem = fontFileProblem(bytes_)) {
        throw FormatError("The font '" + name_ + "' is damaged: " + *problem + ".");
    }
    // Opening one face now makes an unreadable font fail here, not at its first drawing. The probe
    // is then kept as the plain face of size 16.
    TTF_Font* probe =
        TTF_OpenFontRW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1, 16);
    if (!probe) {
        throw FormatError("The font '" + name_ + "' could not be read: " + TTF_GetError());
    }
    faces_->bySizeAndOutline[{16, 0}] = probe;
}

// Defined here because destroying the unique_ptr needs the complete Faces type.
Font::~Font() = default;

Ref<Font> Font::load(std::string_view path) {
    const auto file = fontFile(path);
    // Returns null without a report when no file is found; a file that failed earlier was reported
    // then.
    if (!file || AssetFailures::known(*file)) {
        return nullptr;
    }
    auto& slot = loadedFonts()[*file];
    if (!slot) {
        try {
            const auto bytes = readFile(*file);
            if (!bytes) {
                throw IOError("it cannot be read");
            }
            slot = std::make_unique<Font>(std::filesystem::path(path).filename().string(), *bytes);
        } catch (const std::exception& e) {
            // Removes the null entry made above. slot refers into the map and must not be used
            // after this.
            loadedFonts().erase(*file);
            AssetFailures::report(*file, e.what());
            return nullptr;
        }
    }
    return slot.get();
}

void Font::unloadAll() {
    loadedFonts().clear();
}

int Font::lineSkip(int pixelSize) {
    return TTF_FontLineSkip(faces_->at(bytes_, pixelSize));
}

int Font::lineHeight(int pixelSize) {
    return TTF_FontHeight(faces_->at(bytes_, pixelSize));
}

// Measured with the plain face, so the extra width of an outline is not included.
int Font::width(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) {
        return 0;
    }
    int w = 0;
    int h = 0;
    // A string_view need not end in a null character, which SDL_ttf relies on, hence the copy.
    TTF_SizeUTF8(faces_->at(bytes_, pixelSize), std::string(utf8).c_str(), &w, &h);
    return w;
}

std::optional<Bitmap> Font::render(std::string_view utf8, int pixelSize, int outline) {
    if (utf8.empty()) {
        return std::nullopt;
    }
    SDL_Surface* drawn =
        TTF_RenderUTF8_Blended(faces_->at(bytes_, pixelSize, outline), std::string(utf8).c_str(),
                               SDL_Color{255, 255, 255, 255});
    return takeSurfacePixels(drawn);
}

void FieldCodec<Ref<Font>>::read(const Json& json, Ref<Font>& value, LoadContext& context) {
    value.reset();
    if (json.is_null()) {
        return;
    }
    if (!json.is_string()) {
        context.fail("expected a font resource path");
    }
    const std::string path = json.get<std::string>();
    value = Font::load(path);
    // load() has already reported a file that is there but cannot be used; this call is for a path
    // with no file behind it.
    if (!value) {
        Resources::reportUnlessPresent(path, {".font.json", ".ttf", ".otf"}, "font");
    }
}

}  // namespace engine
