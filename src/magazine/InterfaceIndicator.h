#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "src/magazine/Indicator.h"

namespace VeskUtils::Interface::CapitolInterface {

// Two markers: the first shown for a lesson, the second for a game.
class InterfaceIndicator final : public Indicator {
public:
    static void describe(engine::Fields<InterfaceIndicator>& fields);

    void UpdateIndicator(Element& interfaceElement) override;

    std::vector<engine::Ref<engine::SceneObject>> indicators;
};

}  // namespace VeskUtils::Interface::CapitolInterface
