/*
 * Starts the product on a settings file that already exists and holds a quality level out of
 * range, then checks that it falls back to the default and says so. The file has to be written
 * before the road starts, since the start-up is what reads it.
 */
#include <gtest/gtest.h>

#include "engine/platform/QualitySettings.h"
#include "src/data/SaveFile.h"
#include "src/data/SettingsPlatform.h"
#include "tests/e2e/RoadFixture.h"

namespace VeskUtils::Interface::test {
namespace {

class StoredSettingsRoadTest : public RoadTest {
protected:
    // A settings file as another build may have left it.
    static void storeSettings(int quality, int playbackMode) {
        // Folder and file name come from the same function the product offers for them, so the
        // test does not carry its own copy of the path.
        const Data::SettingsFileName names = Data::settingsFileName();
        Data::SaveFile file(names.folder, names.file, true, false, nullptr, false);
        file["VERSION"] = 10;
        file["PLAYED_INTRO"] = true;
        file["QUALITY"] = quality;
        file["MOBILE_VIDEO_PLAYBACK_MODE"] = playbackMode;
        // Flushed here because the product must find the values when it starts, right after this
        // function returns.
        file.Flush();
    }
};

TEST_F(StoredSettingsRoadTest, AStoredQualityThisBuildDoesNotOfferStartsAtTheDefaultLevel) {
    storeSettings(99, 5);
    reachMainMenu();
    EXPECT_EQ(activeScene(), "Interface");
    EXPECT_EQ(engine::QualitySettings::currentLevel(), engine::QualitySettings::defaultLevel());
    // Exactly one message: a second one would mean the bad level was met again on the way to the
    // menu instead of being replaced the first time.
    EXPECT_EQ(console_.count("The stored quality level 99"), 1u);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
