#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/text/Font.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text laid out in its rectangle on a canvas: a font (Liberation Sans when none is set), a size
// in canvas units (the letters' em height), an alignment in the rectangle, word wrap, an outline
// and links (<link="ID">…</link>) that a screen point can be tested against.
class UiText final : public Graphic {
public:
    static void describe(Fields<UiText>& f);

    const std::string& text() const noexcept { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Font* font() const;
    void setFont(Ref<Font> font) { font_ = std::move(font); }
    float fontSize() const noexcept { return fontSize_; }
    void setFontSize(float size) noexcept { fontSize_ = size; }
    TextAlignmentOptions alignment() const noexcept { return alignment_; }
    void setAlignment(TextAlignmentOptions alignment) noexcept { alignment_ = alignment; }
    bool wordWrap() const noexcept { return wordWrap_; }
    void setWordWrap(bool wrap) noexcept { wordWrap_ = wrap; }
    float outlineWidth() const noexcept { return outlineWidth_; }
    void setOutlineWidth(float width) noexcept { outlineWidth_ = width; }
    Color outlineColor() const noexcept { return outlineColor_; }
    void setOutlineColor(Color color) noexcept { outlineColor_ = color; }

    // The identifier of the link under a screen point; nothing when there is none.
    std::optional<std::string> linkAt(Vector2 screen);
    // Where the laid-out letters lie on the screen.
    Rect textScreenRect();
    std::size_t lineCount();

    void submit(DrawList& list, const Canvas& canvas) override;

private:
    // Lays the text out for how large its canvas shows it; false without a canvas.
    bool refresh();
    // Screen pixels per unit of the text block, and the block's centre on the screen.
    Vector2 pixelsPerUnit() const;
    Vector2 screenCentre() const;

    std::string text_;
    Ref<Font> font_;
    float fontSize_ = 14;
    TextAlignmentOptions alignment_ = TextAlignmentOptions::Center;
    bool wordWrap_ = true;
    float outlineWidth_ = 0;
    Color outlineColor_ = Color::black();
    TextBlock block_;
};

}  // namespace engine
