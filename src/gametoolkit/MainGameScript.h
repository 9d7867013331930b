#pragma once

#include "engine/core/Component.h"

namespace VeskUtils::Interface {

// The base of a game that ends with an outro video of its chapter, won or lost.
class MainGameScript : public engine::Component {
public:
    // state 1: won. Plays "c<chapter>o<game>g.mp4" (won) or "…b.mp4" and leaves what follows to
    // the video player's playlist controls. Once per game; refused, with a warning, outside a
    // "cap<c>game<g>" scene or with no chapter chosen.
    virtual void die(int state);

    bool gameIsDead = false;
};

}  // namespace VeskUtils::Interface
