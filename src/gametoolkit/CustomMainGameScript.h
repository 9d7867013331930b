#pragma once

#include "engine/core/Component.h"

// The base of every mini-game: ending one goes to the outro, which narrates this game's ending
// and offers replay and continue.
class CustomMainGameScript : public engine::Component {
public:
    // Pointer events off, this game recorded for the outro, and "Outro" loads.
    void Die();
};
