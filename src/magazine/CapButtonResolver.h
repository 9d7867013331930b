#pragma once

#include "engine/core/Component.h"

namespace VeskUtils::Interface::CapitolInterface {

// On a chapter object whose children are named "1", "2", ...: turns them, in number order, into
// lesson 1, game 1, lesson 2, game 2, ... and then removes itself.
class CapButtonResolver final : public engine::Component {
protected:
    void awake() override;
};

}  // namespace VeskUtils::Interface::CapitolInterface
