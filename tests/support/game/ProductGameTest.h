#pragma once

#include <string>

#include "engine/core/SceneObject.h"
#include "src/gametoolkit/QuestionGame.h"
#include "tests/support/app/AppFixture.h"

namespace vesk::test {

// A product game scene as the chapter plays it: the scene file of content/scenes, the product's
// templates and resources, every component type it uses, and an "Outro" to end in.
class ProductGameTest : public VeskUtils::Interface::test::AppTest {
protected:
    explicit ProductGameTest(const std::string& scene);
    // A failed test shows the game's last console lines.
    void TearDown() override;

    // Loads the scene and runs until the first question takes taps.
    void startGame();
    VeskUtils::GameUtil::QuestionGame& game() const;
    // A tap at the object's place on screen, and two frames for it to arrive.
    void tap(const engine::SceneObject& target);
    int count(const std::string& line) const;
    // The sounds playing now, by clip name.
    bool playing(const std::string& clip) const;

    std::string scene_;
};

}  // namespace vesk::test
