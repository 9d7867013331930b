/*
 * Checks two components on scenes the tests write as JSON: one loads the scene named like its own
 * object, the other copies stored volumes to the sound layers.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/text/TextMesh.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/src/menu/MenuFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using DevelopmentAidsTest = MenuTest;

TEST_F(DevelopmentAidsTest, ASceneButtonShowsItsNameAndLoadsThatSceneWithoutTheNavigator) {
    useLoadingScreen();
    engine::Json target = button("Target", {0, 0}, {{{"type", "DebugSceneButton"}}});
    // The label is written without text, so the name found on it must come from the button.
    target["children"] = {{{"name", "Label"}, {"components", {{{"type", "TextMesh"}}}}}};
    writeSceneWith("Scene", {target});
    open("Scene");
    EXPECT_EQ(findObject("Target/Label")->getComponent<engine::TextMesh>()->text(), "Target");
    tap("Target");
    EXPECT_EQ(activeScene(), "Target");
    // A loading screen was made available above; its absence shows that the load did not go
    // through it.
    EXPECT_EQ(loadingScreen(), nullptr);
    EXPECT_FALSE(console_.contains("Loading:Target"));
}

TEST_F(DevelopmentAidsTest, AStateIndicatorAppliesTheStoredVolumesForASceneStartedOnItsOwn) {
    // Stored before the scene opens, with different values so that swapped layers would be
    // noticed.
    settings().setVoiceVolume(0.2f);
    settings().setBackgroundVolume(0.4f);
    writeSceneWith("Scene", {{{"name", "State"}, {"components", {{{"type", "StateIndicator"}}}}}});
    open("Scene");
    const auto sound = Sound::SoundManager::getInstance();
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::VOICE)->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(sound->getLayerByName(Sound::SoundManager::BACKGROUND)->Volume(), 0.4f);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
