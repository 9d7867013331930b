#pragma once

#include <optional>
#include <string>

#include "engine/text/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Text laid out in its rectangle on a canvas, in a style whose sizes are canvas units (the font
// size is the letters' em height); Liberation Sans when the style names no font. Links
// (<link="ID">…</link>) can be tested against a screen point.
class UiText final : public Graphic {
public:
    static void describe(Fields<UiText>& f);

    UiText();

    const std::string& text() const noexcept { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    const TextStyle& style() const noexcept { return style_; }
    void setStyle(TextStyle style) { style_ = std::move(style); }

    // Best fit: the largest font size in [fontSizeMin, fontSizeMax] at which the text fits its
    // rectangle (the smallest when none does) replaces the style's size.
    bool autoSizing() const noexcept { return autoSizing_; }
    void setAutoSizing(bool on, float fontSizeMin, float fontSizeMax);
    // The font size the text is laid out in: the chosen best fit, or the style's size.
    float fontSizeUsed();

    // The identifier of the link under a screen point; nothing when there is none.
    std::optional<std::string> linkAt(Vector2 screen);
    // Where the laid-out letters lie on the screen.
    Rect textScreenRect();
    std::size_t lineCount();

    void submit(DrawList& list, const Canvas& canvas) override;

private:
    // Lays the text out for how large its canvas shows it; false without a canvas.
    bool refresh();
    // The style's size, or the best fit for the box; searched again only when something changed.
    float fittedSize(const TextStyle& style, Vector2 box, float pixels);
    bool fits(TextStyle style, float size, Vector2 box, float pixels);
    // Screen pixels per canvas unit of the element, and its centre on the screen.
    Vector2 pixelsPerUnit() const;
    Vector2 screenCentre() const;

    std::string text_;
    TextStyle style_;
    TextBlock block_;
    bool autoSizing_ = false;
    float fontSizeMin_ = 18;
    float fontSizeMax_ = 72;
    float fittedSize_ = 0;
    std::string fittedText_;
    TextStyle fittedStyle_;
    Vector2 fittedBox_;
    float fittedPixels_ = 0;
};

}  // namespace engine
