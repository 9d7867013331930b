#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "src/input/MouseEventType.h"
#include "src/magazine/DrawAreaSide.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// A rectangle drawn over a spread by whoever authors the area metadata: outlined, with a field
// for its metadata over its centre and an optional remove control at its lower-right corner.
class DrawnArea final : public engine::Component {
public:
    static void describe(engine::Fields<DrawnArea>& fields);

    engine::Event<DrawnArea&> OnDrawnAreaRemove;

    // Right of the spread's centre line, or left.
    DrawAreaSide Side() const { return _areaRect.x > 0 ? DrawAreaSide::Right : DrawAreaSide::Left; }
    const std::string& Metadata() const;
    void setMetadata(std::string metadata);
    const engine::Rect& AreaRect() const noexcept { return _areaRect; }
    void setAreaRect(engine::Rect rect) noexcept { _areaRect = rect; }
    // The canvas the metadata field is on, and the field; both also scene data.
    void setCanvas(engine::Ref<engine::Canvas> canvas, engine::Ref<engine::InputField> field) {
        _canvas = std::move(canvas);
        _metadataInputField = std::move(field);
    }

    void handleRemove(engine::Ref<engine::SceneObject> target,
                      VeskUtils::Events::MouseEventType type);

protected:
    void start() override;

private:
    void outline();
    void placeField();

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::InputField> _metadataInputField;
    engine::Ref<engine::LineRenderer> _lineRenderer;
    engine::Ref<engine::SceneObject> _removeButton;
    std::string _metadata;
    engine::Rect _areaRect;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
