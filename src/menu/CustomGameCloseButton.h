#pragma once

#include "engine/scene/Fields.h"
#include "src/menu/GameCloseButton.h"

namespace VeskUtils::Interface {

// Leaves a game reached from the simple menu for the main menu, once per scene: on a click and
// on Escape.
class CustomGameCloseButton final : public GameCloseButton {
public:
    static void describe(engine::Fields<CustomGameCloseButton>& fields) {
        fields.inherit<GameCloseButton>();
    }

    // Only while the navigator is free.
    void DoExit();
    void doExit() override { DoExit(); }
};

}  // namespace VeskUtils::Interface
