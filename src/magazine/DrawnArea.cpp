/*
 * Sets up a drawn rectangle for metadata editing. start wires the remove control and the text
 * field, then draws the outline, adds the collider and places the field from _areaRect. The
 * rectangle and the canvas must therefore be set before start, as later changes to them move
 * nothing. A click on the remove control reaches handleRemove, which tells the listeners and
 * destroys the object.
 */
#include "src/magazine/DrawnArea.h"

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "src/common/VESKCam.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

using VeskUtils::Events::MouseEventType;

void DrawnArea::describe(engine::Fields<DrawnArea>& fields) {
    fields.field("_canvas", &DrawnArea::_canvas)
        .field("_metadataInputField", &DrawnArea::_metadataInputField)
        .field("_lineRenderer", &DrawnArea::_lineRenderer)
        .field("_removeButton", &DrawnArea::_removeButton)
        .field("_metadata", &DrawnArea::_metadata)
        .field("_areaRect", &DrawnArea::_areaRect);
}

const std::string& DrawnArea::Metadata() const {
    // The field's text wins over the stored copy whenever there is a field.
    return _metadataInputField ? _metadataInputField->text() : _metadata;
}

void DrawnArea::setMetadata(std::string metadata) {
    _metadata = std::move(metadata);
    if (_metadataInputField) {
        _metadataInputField->setText(_metadata);
    }
}

void DrawnArea::start() {
    if (_removeButton) {
        auto& events = _removeButton->getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
        events.MouseEvent.add(*this, &DrawnArea::handleRemove);
    }
    if (_canvas) {
        if (const auto camera = Common::VESKCam::Instance()) {
            _canvas->setWorldCamera(camera->getComponent<engine::Camera>());
        }
    }
    if (_metadataInputField) {
        // The handler holds a reference it tests on each call, so a text change that arrives after
        // this area is gone is ignored.
        _metadataInputField->onValueChanged.add(
            [self = engine::Ref<DrawnArea>(this)](const std::string& text) {
                if (self) {
                    self->_metadata = text;
                }
            });
    }
    outline();
    if (_removeButton) {
        _removeButton->transform().setPosition({_areaRect.x + _areaRect.width, _areaRect.y, 0});
    }
    setMetadata("");
    placeField();
}

void DrawnArea::outline() {
    const float x = _areaRect.x;
    const float y = _areaRect.y;
    const float w = _areaRect.width;
    const float h = _areaRect.height;
    if (_lineRenderer) {
        // Five points for four corners: the first is repeated to close the outline.
        _lineRenderer->setPositions(
            {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}, {x, y, 0}});
    }
    auto& box = sceneObject().addComponent<engine::BoxCollider2D>();
    box.setTrigger(true);
    // The height may be negative, depending on the direction of the rectangle, but a box needs a
    // positive size: -2 gives a box 2 high. The outline keeps the sign.
    box.setSize({w, std::abs(h)});
}

// The field sits over the rectangle's centre, placed through its canvas's own conversion from
// the screen, whatever size the canvas has.
void DrawnArea::placeField() {
    const engine::Camera* camera = engine::Camera::main();
    if (!_canvas || !_metadataInputField || !camera) {
        return;
    }
    auto* field = _metadataInputField->getComponent<engine::RectTransform>();
    if (!field) {
        return;
    }
    const engine::Vector3 screen = camera->worldToScreenPoint(
        {_areaRect.x + _areaRect.width * 0.5f, _areaRect.y + _areaRect.height * 0.5f, 0});
    const engine::Vector2 onCanvas = _canvas->screenToCanvas({screen.x, screen.y});
    const engine::Vector2 size = _canvas->size();
    const engine::Vector2 anchor = field->anchorMin();
    // An anchored position counts from the anchor, not from the canvas's origin, so the anchor's
    // share of the size is taken off. On a canvas 800 wide with anchor 0.5, a point at 600 becomes
    // 200.
    field->setAnchoredPosition({onCanvas.x - size.x * anchor.x, onCanvas.y - size.y * anchor.y});
}

void DrawnArea::handleRemove(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type != MouseEventType::CLICK) {
        return;
    }
    // Listeners receive a reference to this object, so they must be told before it is destroyed.
    OnDrawnAreaRemove(*this);
    sceneObject().destroy();
}

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
