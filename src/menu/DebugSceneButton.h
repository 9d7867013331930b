#pragma once

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// A development aid: shows its object's name and, when clicked, loads the scene of that name
// at once, without the navigator and its loading screen.
class DebugSceneButton final : public engine::Component {
public:
    static void describe(engine::Fields<DebugSceneButton>&) {}

protected:
    void start() override;
};

}  // namespace VeskUtils::Interface
