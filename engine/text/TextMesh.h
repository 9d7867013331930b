#pragma once

#include <optional>
#include <string>

#include "engine/core/Colored.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextBlock.h"

namespace engine {

// Text drawn in the scene: a font, a size (10 is one world unit of em height), a colour, an
// alignment in a box of width x height world units centred on the object, word wrap, an outline,
// and links (<link="ID">…</link>) that a screen point can be tested against. Without a font it
// draws with Liberation Sans. A material with "_OutlineWidth" gives the outline when the text has
// none of its own.
class TextMesh final : public Renderer, public Colored {
public:
    static constexpr float kUnitsPerFontSize = 0.1f;

    static void describe(Fields<TextMesh>& f);

    const std::string& text() const noexcept { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Font* font() const;
    void setFont(Ref<Font> font) { font_ = std::move(font); }
    float fontSize() const noexcept { return fontSize_; }
    void setFontSize(float size) noexcept { fontSize_ = size; }
    Color color() const override { return color_; }
    void setColor(Color color) override { color_ = color; }
    TextAlignmentOptions alignment() const noexcept { return alignment_; }
    void setAlignment(TextAlignmentOptions alignment) noexcept { alignment_ = alignment; }
    // The box, width x height in world units.
    Vector2 size() const noexcept { return size_; }
    void setSize(Vector2 size) noexcept { size_ = size; }
    bool wordWrap() const noexcept { return wordWrap_; }
    void setWordWrap(bool wrap) noexcept { wordWrap_ = wrap; }
    float outlineWidth() const noexcept { return outlineWidth_; }
    void setOutlineWidth(float width) noexcept { outlineWidth_ = width; }
    Color outlineColor() const noexcept { return outlineColor_; }
    void setOutlineColor(Color color) noexcept { outlineColor_ = color; }

    // The identifier of the link under a screen point as the camera sees it; nothing when none.
    std::optional<std::string> linkAt(Vector2 screenPoint, const Camera& camera);
    std::size_t lineCount();
    // Where the laid-out letters lie in the world.
    Rect bounds() const override;
    void submit(DrawList& list) override;

private:
    TextStyle style();
    // Lays the text out for the resolution the main camera shows it at.
    void refresh();

    std::string text_;
    Ref<Font> font_;
    float fontSize_ = 36;
    Color color_ = Color::white();
    TextAlignmentOptions alignment_ = TextAlignmentOptions::Center;
    Vector2 size_{20, 5};
    bool wordWrap_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::black();
    TextBlock block_;
};

}  // namespace engine
