#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "src/navigation/NavigationEventParams.h"
#include "tests/support/app/AppFixture.h"

namespace engine {
class SpriteRenderer;
}

namespace VeskUtils::Interface::test {

// Placed in a scene file, it listens to that scene's navigation events from its start, as the
// scenes of the system do.
class NavigationRecorder final : public engine::Component {
public:
    struct Heard {
        std::string scene;  // the scene that heard it
        Events::NavigationEventParams params;
    };
    static std::vector<Heard> completed;
    static std::vector<Heard> started;

protected:
    void start() override;
};

// Scenes "Start", "Target", "Other", "Interface", "Interface_Capitol", "DifficultySelector",
// "VideoPlayer" and "cap1game1", each with a camera and a recorder; the navigator has the
// product's loading screen.
class NavigationTest : public AppTest {
protected:
    NavigationTest();
    ~NavigationTest() override;

    void useLoadingScreen();
    // The loading screen of the load in progress; null when none is up.
    engine::SceneObject* loadingScreen() const;
    engine::SpriteRenderer& background() const;
    // Steps until the navigator is idle again; the seconds of game time that took.
    double runUntilIdle();
};

}  // namespace VeskUtils::Interface::test
