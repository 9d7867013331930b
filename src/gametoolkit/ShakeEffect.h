#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// A wrong-answer mark: put on a piece (as its child), it shakes the piece, fades its own sprite
// out and is gone after `duration` seconds; at the root it shakes itself.
class ShakeEffect final : public engine::Component {
public:
    static void describe(engine::Fields<ShakeEffect>& f) {
        f.field("duration", &ShakeEffect::duration)
            .field("strength", &ShakeEffect::strength)
            .field("vibrato", &ShakeEffect::vibrato);
    }

    float duration = 0.6f;
    engine::Vector3 strength{0.25f, 0.1f, 0};
    // Shakes per second.
    int vibrato = 20;

protected:
    void start() override { startRoutine(shakeThenGo()); }

private:
    engine::Routine shakeThenGo();
};

}  // namespace VeskUtils::Visual
