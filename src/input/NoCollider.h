#pragma once

#include "engine/core/Component.h"

namespace VeskUtils::Interface::Android {

// Takes its object out of pointer hit-testing by switching off every 2D collider on it.
class NoCollider final : public engine::Component {
protected:
    void awake() override;
};

}  // namespace VeskUtils::Interface::Android
