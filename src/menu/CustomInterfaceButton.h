#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Interface {

// A custom menu button named "cap<chapter>game<game>": it opens that game's intro, which leads
// to the game. A UI button or a sprite button with a normal and a hover look.
class CustomInterfaceButton final : public engine::Component {
public:
    static void describe(engine::Fields<CustomInterfaceButton>&) {}

    void ButtonEventSystem(engine::Ref<engine::SceneObject> target,
                           VeskUtils::Events::MouseEventType type);

    engine::Ref<engine::SceneObject> _normalState;
    engine::Ref<engine::SceneObject> _overState;

protected:
    void start() override;

private:
    void takeStates();
    void playAppear();
};

}  // namespace VeskUtils::Interface
