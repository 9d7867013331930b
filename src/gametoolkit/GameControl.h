#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// Continue (back to the chapter map) and restart (the game again) after a game.
class GameControl final : public engine::Component {
public:
    static void describe(engine::Fields<GameControl>& f);

    // The game a restart loads; whoever shows the controls sets them. While either is 0 the
    // restart takes the game last played.
    static int lastOutroGameIndex;
    static int lastOutroCapIndex;

    engine::Ref<engine::SceneObject> continueButton;
    engine::Ref<engine::SceneObject> restartButton;

    void Continue();
    void Restart();

protected:
    void awake() override;
};

}  // namespace VeskUtils::Interface
