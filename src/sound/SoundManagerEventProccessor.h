#pragma once

#include "engine/core/Component.h"

namespace VeskUtils::Sound {

// Sits on every object that hosts sounds: their completion waits run on it, and when it goes
// (with its scene, usually) the sound manager is reset.
class SoundManagerEventProccessor final : public engine::Component {
protected:
    void onDestroy() override;
};

}  // namespace VeskUtils::Sound
