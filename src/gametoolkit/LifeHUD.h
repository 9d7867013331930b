#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::GameUtil {

// A row of hearts, one hidden for each life lost.
class LifeHUD final : public engine::Component {
public:
    static void describe(engine::Fields<LifeHUD>& f) { f.field("hearts", &LifeHUD::hearts); }

    // The lives left; never below 0.
    int decreaseLifes();
    int currentLifes() const noexcept { return _currentLifes; }

    std::vector<engine::Ref<engine::SpriteRenderer>> hearts;

protected:
    void awake() override { _currentLifes = static_cast<int>(hearts.size()); }

private:
    int _currentLifes = 5;
};

}  // namespace VeskUtils::GameUtil
