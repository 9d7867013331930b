#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// A development aid for a scene started on its own: the first one of a run binds the settings
// and applies the stored volumes to the sound layers, as the start-up would. (Its colour would
// show the last game's end, which nothing records.)
class StateIndicator final : public engine::Component {
public:
    static void describe(engine::Fields<StateIndicator>&) {}

protected:
    void awake() override;

private:
    inline static bool bound = false;
};

}  // namespace VeskUtils::Interface
