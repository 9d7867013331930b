#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/input/MouseEventType.h"
#include "src/magazine/AreaRect.h"

namespace VeskUtils::Interface::VirtualRevista::Areas {

// One rectangle of a spread that can be hovered (tint, preview) and clicked (detail view). It
// draws an invisible sprite over exactly its rectangle and takes pointer events through a box of
// the same size.
class ClickablePageArea final : public engine::Component {
public:
    // The texture the area's sprite is cut from; an area may be at most as large as it.
    static constexpr const char* kRectTexture = "Draw/rect";

    const std::string& Metadata() const noexcept { return _metadata; }

    engine::Event<const std::string&> OnAreaClick;
    engine::Event<const std::string&> OnAreaOver;
    engine::Event<> OnAreaExit;

    // While false the area ignores pointer events, and the keyboard's focus passes it by.
    bool CaptureEvents() const noexcept { return _captureEvents; }
    void setCaptureEvents(bool capture);

    // Places the object over the rectangle and gives it its sprite and box. False, with a
    // warning, when the rectangle is larger than the texture allows (or the texture is missing):
    // the area then takes no events and draws nothing.
    bool InitArea(const Metadata::AreaRect& rect, const std::string& metadata);
    void ShowOverlay(bool show);
    bool overlayShown() const;

    void OnBookAreaClick(engine::Ref<engine::SceneObject> target,
                         VeskUtils::Events::MouseEventType type);

protected:
    void start() override;

private:
    std::string _metadata;
    bool _captureEvents = true;
    std::unique_ptr<engine::Sprite> _sprite;
    engine::Ref<engine::SpriteRenderer> _areaRenderer;
    engine::Color _overlayColorVector{0.25f, 0.25f, 0.25f, 0.25f};
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas
