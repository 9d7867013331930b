#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Visual {

// Starts an animator after a random number of whole seconds, so that copies of one decoration
// do not move in step.
class AnimRandomStart final : public engine::Component {
public:
    static void describe(engine::Fields<AnimRandomStart>& f) {
        f.field("AnimationControler", &AnimRandomStart::AnimationControler)
            .field("MinStartTime", &AnimRandomStart::MinStartTime)
            .field("MaxStartTime", &AnimRandomStart::MaxStartTime);
    }

    engine::Ref<engine::Animator> AnimationControler;
    int MinStartTime = 0;
    // Excluded from the draw.
    int MaxStartTime = 0;
    // The delay drawn; -1 until the component wakes.
    int ActualStartTime = -1;

protected:
    void awake() override;

private:
    engine::Routine startLater();
};

}  // namespace VeskUtils::Visual
