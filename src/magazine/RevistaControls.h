#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventType.h"
#include "src/magazine/VirtualRevista.h"

namespace VeskUtils::Interface::VirtualRevista {

// The way out of the magazine and its keys, so the reader works without a pointer: Left and
// Page Up turn back, Right and Page Down forward; Escape closes the detail view, then the table
// of contents, then the magazine. The close control leaves the magazine too.
class RevistaControls final : public engine::Component {
public:
    static void describe(engine::Fields<RevistaControls>& fields);

    engine::Ref<VirtualRevista> revista;
    engine::Ref<engine::SceneObject> closeButton;
    std::string exitScene = "Interface";

    void handleClose(engine::Ref<engine::SceneObject> target,
                     VeskUtils::Events::MouseEventType type);

protected:
    void start() override;
    void update() override;

private:
    void escape();
    void leave();
};

}  // namespace VeskUtils::Interface::VirtualRevista
