/*
 * Makes one rectangle of a spread react to the pointer. InitArea cuts a sprite from a shared
 * texture, centres the object on the rectangle and sizes a box collider to the drawn sprite. start
 * then subscribes to the object's mouse events, and OnBookAreaClick turns them into the area's own
 * events and the tint. InitArea must succeed before start runs: start subscribes only when there
 * is a renderer, and nothing repeats it later.
 */
#include "src/magazine/ClickablePageArea.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderAssets.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Interface::VirtualRevista::Areas {

using VeskUtils::Events::MouseEventType;

namespace {

// Used both to turn units into pixels and to create the sprite, so the two cancel out: 2.5 units
// become 250 pixels, drawn 2.5 units wide again.
constexpr float kPixelsPerUnit = 100;

// The rectangle in texture pixels, when the texture holds it whole.
std::optional<engine::Rect> pixelsWithin(const engine::Texture& texture,
                                         const Metadata::AreaRect& rect) {
    const float width = std::round(rect.width * kPixelsPerUnit);
    const float height = std::round(rect.height * kPixelsPerUnit);
    // Written as a negated "all hold" so that a NaN size, for which each comparison is false, is
    // refused too. A side of 0.004 units rounds to 0 pixels and is also refused.
    if (!(width >= 1 && height >= 1 && width <= static_cast<float>(texture.width()) &&
          height <= static_cast<float>(texture.height()))) {
        return std::nullopt;
    }
    return engine::Rect{0, 0, width, height};
}

}  // namespace

bool ClickablePageArea::InitArea(const Metadata::AreaRect& rect, const std::string& metadata) {
    _metadata = metadata;
    // x and y name a corner, while the sprite's pivot is its middle, hence the half size: x 1 with
    // width 2 puts the object at 2.
    transform().setPosition({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0});
    const engine::Ref<engine::Texture> texture =
        engine::RenderAssets::instance().loadTexture(kRectTexture);
    const auto pixels = texture ? pixelsWithin(*texture, rect) : std::nullopt;
    if (!pixels) {
        engine::Console::warning("Area " + metadata + " skipped: its rectangle leaves " +
                                 kRectTexture);
        // _areaRenderer stays empty on this path, which also turns start and ShowOverlay into
        // no-ops.
        _captureEvents = false;
        return false;
    }
    _sprite = engine::Sprite::create(texture, *pixels, {0.5f, 0.5f}, kPixelsPerUnit);
    auto& renderer = sceneObject().addComponent<engine::SpriteRenderer>();
    renderer.setSprite(_sprite.get());
    renderer.setSortingLayerName("Default");
    renderer.setSortingOrder(1);
    renderer.setColor(engine::Color::clear());
    _areaRenderer = renderer;
    // Read after the sprite is set, so the box follows the size rounded to whole pixels rather
    // than the rectangle passed in.
    const engine::Rect bounds = renderer.bounds();
    sceneObject().addComponent<engine::BoxCollider2D>().setSize({bounds.width, bounds.height});
    return true;
}

void ClickablePageArea::start() {
    if (!_areaRenderer) {
        return;
    }
    auto& events = sceneObject().getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
    events.MouseEvent.add(*this, &ClickablePageArea::OnBookAreaClick);
    // Applies a choice made through setCaptureEvents before the event system existed.
    events.setEnabled(_captureEvents);
    VeskUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
}

void ClickablePageArea::setCaptureEvents(bool capture) {
    _captureEvents = capture;
    if (auto* events = getComponent<VeskUtils::Events::MouseEventSystem>()) {
        events->setEnabled(capture);
    }
}

void ClickablePageArea::ShowOverlay(bool show) {
    if (_areaRenderer) {
        _areaRenderer->setColor(show ? _overlayColorVector : engine::Color::clear());
    }
}

bool ClickablePageArea::overlayShown() const {
    // Derived from the renderer's alpha instead of a separate flag; an overlay colour with alpha 0
    // would count as not shown.
    return _areaRenderer && _areaRenderer->color().a > 0;
}

void ClickablePageArea::OnBookAreaClick(engine::Ref<engine::SceneObject>, MouseEventType type) {
    // The method is public, so the flag is tested here as well as by disabling the event system.
    if (!_captureEvents) {
        return;
    }
    switch (type) {
        case MouseEventType::OVER:
            OnAreaOver(_metadata);
            ShowOverlay(true);
            break;
        case MouseEventType::EXIT:
            OnAreaExit();
            ShowOverlay(false);
            break;
        case MouseEventType::CLICK:
            OnAreaClick(_metadata);
            break;
        default:
            break;
    }
}

}  // namespace VeskUtils::Interface::VirtualRevista::Areas
