#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace VeskUtils::Interface::Events {

// The scene's hold on the navigation event hub: when its object goes with the scene, the hub is
// reset. Also hosts the navigator's routines of that scene.
class NavigationEventManager final : public engine::Component {
public:
    // The manager most recently created.
    static engine::Ref<NavigationEventManager> Instance;

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace VeskUtils::Interface::Events
