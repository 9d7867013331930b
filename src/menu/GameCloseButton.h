#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventType.h"

namespace VeskUtils::Interface {

// Leaves a game for the chapter map, once per scene: on a click and on Escape.
class GameCloseButton : public engine::Component {
public:
    static void describe(engine::Fields<GameCloseButton>& fields);

    bool canExit = true;

    void handleCloseGame(engine::Ref<engine::SceneObject> target,
                         VeskUtils::Events::MouseEventType type);
    // Only while the navigator is free: the game's own action becomes current again and the
    // chapter map comes. Without a chosen chapter the main menu comes, with a warning.
    virtual void doExit();

protected:
    void start() override;
    void update() override;
};

}  // namespace VeskUtils::Interface
