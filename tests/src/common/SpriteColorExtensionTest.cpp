/*
 * Checks that SetColorWithChildren colours the sprites of an object and of all its descendants,
 * inactive ones included, and leaves other objects alone.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "src/common/SpriteColorExtension.h"

namespace {

TEST(SpriteColorExtension, TintsTheWholeSubtreeInactiveOnesIncluded) {
    engine::HeadlessDriver driver;
    auto& root = engine::SceneObject::create("Root");
    auto& own = root.addComponent<engine::SpriteRenderer>();
    auto& hidden = root.createChild("Hidden");
    // Deep is inactive only through this parent, while Hidden is switched off itself, so both
    // kinds are covered.
    hidden.setActive(false);
    auto& deep = hidden.createChild("Deep").addComponent<engine::SpriteRenderer>();
    auto& second = hidden.addComponent<engine::SpriteRenderer>();
    auto& outside = engine::SceneObject::create("Outside").addComponent<engine::SpriteRenderer>();

    // The alpha differs from 1, so the comparison also shows that transparency is applied.
    const engine::Color red{1, 0, 0, 0.5f};
    VeskUtils::Common::SetColorWithChildren(root, red);
    EXPECT_EQ(own.color(), red);
    EXPECT_EQ(second.color(), red);
    EXPECT_EQ(deep.color(), red);
    EXPECT_EQ(outside.color(), engine::Color::white());
}

}  // namespace
