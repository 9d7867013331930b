#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/Bitmap.h"
#include "engine/text/FontCodec.h"

namespace engine {

// A TrueType font, drawn at any pixel size. Packaged fonts are found by resource path without
// extension: <path>.font.json ({"file": "LiberationSans-Regular.ttf"}, relative to its folder),
// <path>.ttf or <path>.otf.
class Font final : public Object {
public:
    static constexpr const char* kDefaultPath = "Fonts & Materials/LiberationSans SDF";

    // Fails (FormatError) when the bytes are no font.
    Font(std::string name, std::string fileBytes);
    ~Font() override;

    // A packaged font, loaded once; empty when there is none or it cannot be read (reported once,
    // and not read again).
    static Ref<Font> load(std::string_view path);
    // Releases every loaded font; references to them read as empty.
    static void unloadAll();

    const std::string& name() const noexcept { return name_; }

    // Distance between the baselines of two lines, and the height of one drawn line.
    int lineSkip(int pixelSize);
    int lineHeight(int pixelSize);
    // Width of the text drawn in one line.
    int width(std::string_view utf8, int pixelSize);
    // The text as white pixels on clear ones; with an outline, the letters grown by `outline`
    // pixels on every side (drawn under the text in the outline colour). Nothing for empty text.
    std::optional<Bitmap> render(std::string_view utf8, int pixelSize, int outline = 0);

private:
    struct Faces;

    std::string name_;
    std::string bytes_;
    std::unique_ptr<Faces> faces_;
};

}  // namespace engine
