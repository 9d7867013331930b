#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Matrix4.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Drawable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/TextAlignment.h"

namespace engine {

// How a text block looks. Sizes are in the block's own units: world units for text in the scene,
// canvas units for UI text.
struct TextStyle {
    Ref<Font> font;
    // The height of the letters' em square.
    float fontSize = 1;
    TextAlignmentOptions alignment = TextAlignmentOptions::Center;
    bool wordWrap = true;
    // 0 none; 1 reaches a quarter of the font size beyond the letters.
    float outlineWidth = 0;
    Color outlineColor = Color::black();

    bool operator==(const TextStyle&) const = default;

    // As scene files give it (UI text keeps its style in one field).
    static void describe(Fields<TextStyle>& f) {
        f.field("font", &TextStyle::font)
            .field("fontSize", &TextStyle::fontSize)
            .field("alignment", &TextStyle::alignment)
            .field("enableWordWrapping", &TextStyle::wordWrap)
            .field("outlineWidth", &TextStyle::outlineWidth)
            .field("outlineColor", &TextStyle::outlineColor);
    }
};

// Laid-out, drawn lines of text in a box centred on (0, 0), with their links. Something that shows
// text (the scene's text component, UI text) keeps one, updates it when it draws and submits its
// items through its own placement.
class TextBlock {
public:
    TextBlock();
    ~TextBlock();
    TextBlock(const TextBlock&) = delete;
    TextBlock& operator=(const TextBlock&) = delete;

    // Lays the text out again when text, style, box or resolution changed. `pixelsPerUnit` is how
    // many screen pixels one unit covers, so letters are drawn as sharp as they appear.
    void update(std::string_view richText, const TextStyle& style, Vector2 box,
                float pixelsPerUnit);

    // Outline items, then letter items, through `toSpace` (block units to the item's space);
    // `base` gives layer, order, owner and space.
    void submit(DrawList& list, const DrawItem& base, const Matrix4& toSpace, Color color) const;

    // The identifier of the link at a point in block units; nothing when no link is there.
    std::optional<std::string> linkAt(Vector2 point) const;
    // Where the laid-out text lies, in block units.
    Rect textBounds() const;
    std::size_t lineCount() const noexcept { return lines_.size(); }
    const std::string& plainText() const noexcept { return plain_; }

private:
    struct Line;

    void layOut(std::string_view richText, const TextStyle& style, Vector2 box, int pixels);
    void place(const TextStyle& style, Vector2 box);

    std::vector<std::unique_ptr<Line>> lines_;
    std::vector<LinkSpan> links_;
    std::string plain_;
    std::string lastText_;
    TextStyle lastStyle_;
    Vector2 lastBox_;
    int lastPixels_ = 0;
    float unitsPerPixel_ = 1;
    int lineSkip_ = 0;
};

}  // namespace engine
