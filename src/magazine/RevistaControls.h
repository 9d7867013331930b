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
    void lateUpdate() override;

private:
    bool editing() const;

    void escape();
    void leave();

    // The page field ends an edit on Return or Escape itself, maybe before this component sees
    // the key in the same frame.
    bool _wasEditing = false;
};

}  // namespace VeskUtils::Interface::VirtualRevista
