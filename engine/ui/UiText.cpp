/*
 * Lays out text in the element's rectangle and answers questions about the result. refresh()
 * brings block_ up to date with the text, style, box and pixel density, so drawing and the queries
 * call it first and give up when it returns false. block_ works in the element's units around the
 * box's centre; pixelsPerUnit() and screenCentre() convert between those and screen pixels.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kDefaultFontSize = 14;

}  // namespace

void UiText::describe(Fields<UiText>& f) {
    f.inherit<Graphic>()
        .field("text", &UiText::text_)
        .field("style", &UiText::style_)
        .field("enableAutoSizing", &UiText::autoSizing_)
        .field("fontSizeMin", &UiText::fontSizeMin_)
        .field("fontSizeMax", &UiText::fontSizeMax_);
}

UiText::UiText() {
    style_.fontSize = kDefaultFontSize;
}

Vector2 UiText::pixelsPerUnit() const {
    const RectTransform* rect = rectTransform();
    const Canvas* c = canvas();
    if (!rect || !c) {
        return {1, 1};
    }
    // An element scaled by 2 on a canvas with scale factor 1.5 has 3 pixels per unit. The sign is
    // kept, so a mirrored element gives a negative value.
    const Vector2 scale = rect->canvasScale();
    return Vector2{scale.x, scale.y} * c->scaleFactor();
}

Vector2 UiText::screenCentre() const {
    const RectTransform* rect = rectTransform();
    return rect ? rect->screenRect().center() : Vector2{};
}

bool UiText::refresh() {
    const RectTransform* rect = rectTransform();
    if (!rect || !canvas()) {
        return false;
    }
    // Changes go to a copy, so the default font and the fitted size do not overwrite the style
    // that was set.
    TextStyle style = style_;
    if (!style.font) {
        style.font = Font::load(Font::kDefaultPath);
    }
    const Rect box = rect->rect();
    const Vector2 ppu = pixelsPerUnit();
    // The layout takes a single density, so the larger axis is used; abs() keeps it positive for
    // mirrored elements.
    const float pixels = std::max(std::abs(ppu.x), std::abs(ppu.y));
    style.fontSize = fittedSize(style, {box.width, box.height}, pixels);
    // Needed even after a fit, because fits() leaves block_ laid out at the last size tried, which
    // may not be the one chosen.
    block_.update(text_, style, {box.width, box.height}, pixels);
    return true;
}

void UiText::setAutoSizing(bool on, float fontSizeMin, float fontSizeMax) {
    // Written as a negation so that a NaN minimum is rejected too. The check comes before any
    // assignment, so a throw leaves the settings unchanged.
    if (!(fontSizeMin > 0) || fontSizeMax < fontSizeMin) {
        throw ArgumentOutOfRangeError("fontSizeMin",
                                      "Best fit needs 0 < fontSizeMin <= fontSizeMax.");
    }
    autoSizing_ = on;
    fontSizeMin_ = fontSizeMin;
    fontSizeMax_ = fontSizeMax;
}

float UiText::fontSizeUsed() {
    refresh();
    return autoSizing_ && fittedSize_ > 0 ? fittedSize_ : style_.fontSize;
}

float UiText::fittedSize(const TextStyle& style, Vector2 box, float pixels) {
    if (!autoSizing_) {
        return style.fontSize;
    }
    if (fittedSize_ > 0 && fittedText_ == text_ && fittedStyle_ == style && fittedBox_ == box &&
        fittedPixels_ == pixels) {
        return fittedSize_;
    }
    // Bisection to a tenth of a unit: the text fits at `low`, or low is the smallest size.
    float low = std::max(fontSizeMin_, 0.1f);
    // Sizes read from scene fields do not pass the check in setAutoSizing(), so high is kept from
    // falling below low.
    float high = std::max(fontSizeMax_, low);
    // The largest size is tried first; if it fits, low equals high and the loop is skipped.
    if (fits(style, high, box, pixels)) {
        low = high;
    }
    // Each step lays the text out again. A range of 10 to 40 takes nine steps, as 30 halved nine
    // times is about 0.06.
    while (high - low > 0.1f) {
        const float middle = (low + high) / 2;
        (fits(style, middle, box, pixels) ? low : high) = middle;
    }
    fittedSize_ = low;
    fittedText_ = text_;
    fittedStyle_ = style;
    fittedBox_ = box;
    fittedPixels_ = pixels;
    return low;
}

// The style is taken by value, so the trial size does not reach the caller, but block_ is
// overwritten.
bool UiText::fits(TextStyle style, float size, Vector2 box, float pixels) {
    style.fontSize = size;
    block_.update(text_, style, box, pixels);
    const Rect bounds = block_.textBounds();
    // Half a pixel of slack, for rounding in the layout.
    const float slack = pixels > 0 ? 0.5f / pixels : 0;
    return bounds.width <= box.x + slack && bounds.height <= box.y + slack;
}

std::optional<std::string> UiText::linkAt(Vector2 screen) {
    if (!refresh()) {
        return std::nullopt;
    }
    const Vector2 ppu = pixelsPerUnit();
    // An axis scaled to zero shows no text and would divide by zero below.
    if (ppu.x == 0 || ppu.y == 0) {
        return std::nullopt;
    }
    // At 2 pixels per unit, a point 30 pixels right of the centre is looked up at x = 15.
    const Vector2 offset = screen - screenCentre();
    return block_.linkAt({offset.x / ppu.x, offset.y / ppu.y});
}

Rect UiText::textScreenRect() {
    if (!refresh()) {
        return {};
    }
    const Rect r = block_.textBounds();
    const Vector2 ppu = pixelsPerUnit();
    const Vector2 centre = screenCentre();
    return {centre.x + r.x * ppu.x, centre.y + r.y * ppu.y, r.width * ppu.x, r.height * ppu.y};
}

std::size_t UiText::lineCount() {
    return refresh() ? block_.lineCount() : 0;
}

void UiText::submit(DrawList& list, const Canvas& canvas) {
    if (!refresh()) {
        return;
    }
    const Vector2 ppu = pixelsPerUnit();
    const Vector2 centre = screenCentre();
    // Scales block units to pixels and moves them to the element's centre at the canvas's draw
    // depth; screenToDrawSpace() then takes the result on from screen space.
    const Matrix4 toScreen =
        Matrix4::trs({centre.x, centre.y, canvas.drawDepth()}, Quaternion{}, {ppu.x, ppu.y, 1});
    block_.submit(list, baseItem(canvas), canvas.screenToDrawSpace() * toScreen, drawColor());
}

}  // namespace engine
