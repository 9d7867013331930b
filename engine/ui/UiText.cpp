#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kDefaultFontSize = 14;

}  // namespace

void UiText::describe(Fields<UiText>& f) {
    f.inherit<Graphic>().field("text", &UiText::text_).field("style", &UiText::style_);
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
    TextStyle style = style_;
    if (!style.font) {
        style.font = Font::load(Font::kDefaultPath);
    }
    const Rect box = rect->rect();
    const Vector2 ppu = pixelsPerUnit();
    block_.update(text_, style, {box.width, box.height},
                  std::max(std::abs(ppu.x), std::abs(ppu.y)));
    return true;
}

std::optional<std::string> UiText::linkAt(Vector2 screen) {
    if (!refresh()) {
        return std::nullopt;
    }
    const Vector2 ppu = pixelsPerUnit();
    if (ppu.x == 0 || ppu.y == 0) {
        return std::nullopt;
    }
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
    const Matrix4 toScreen =
        Matrix4::trs({centre.x, centre.y, canvas.drawDepth()}, Quaternion{}, {ppu.x, ppu.y, 1});
    block_.submit(list, baseItem(canvas), canvas.screenToDrawSpace() * toScreen, drawColor());
}

}  // namespace engine
