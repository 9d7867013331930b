#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Games {

// The two face looks that fit one picture of the emotions game: the first is offered on the
// left, the second on the right.
class EmotionsList final : public engine::Component {
public:
    static void describe(engine::Fields<EmotionsList>& f) {
        f.field("emotion1Index", &EmotionsList::emotion1Index)
            .field("emotion2Index", &EmotionsList::emotion2Index);
    }

    int emotion1Index = 0;
    int emotion2Index = 0;
};

}  // namespace VeskUtils::Games
