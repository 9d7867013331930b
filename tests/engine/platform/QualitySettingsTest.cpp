/*
 * Feeds quality settings from small JSON files and checks the level names, the default level and
 * the limits on switching. The levels are read through the settings files, which keep what they
 * have read, so both layers must be reset whenever the text changes. The last test does the same
 * with the content folder of the source tree.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/SettingsFile.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class QualitySettingsTest : public testing::Test {
protected:
    void use(const std::string& text) {
        std::filesystem::create_directories(dir / "settings");
        std::ofstream(dir / "settings" / "quality.json") << text;
        Paths::setContent(dir.path());
        // Without this the reload below could be served the text kept from an earlier file of the
        // same name.
        SettingsFile::forgetAll();
        QualitySettings::reload();
    }
    ~QualitySettingsTest() override {
        SettingsFile::forgetAll();
        QualitySettings::reload();
    }

    vesk::test::TempDir dir;
};

TEST_F(QualitySettingsTest, NamesInOrderAndTheDefaultLevel) {
    use(R"({"names": ["Low", "Medium", "High"], "defaultLevel": 1})");

    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(QualitySettings::count(), 3);
    EXPECT_EQ(QualitySettings::currentLevel(), 1);
}

TEST_F(QualitySettingsTest, SwitchesLevelWithinTheNames) {
    use(R"({"names": ["Low", "Medium", "High"], "defaultLevel": 1})");

    QualitySettings::setLevel(2);
    EXPECT_EQ(QualitySettings::currentLevel(), 2);
    EXPECT_THROW(QualitySettings::setLevel(3), ArgumentOutOfRangeError);
    EXPECT_THROW(QualitySettings::setLevel(-1), ArgumentOutOfRangeError);
    // The refused levels leave the last valid choice in place.
    EXPECT_EQ(QualitySettings::currentLevel(), 2);
}

TEST_F(QualitySettingsTest, ADefaultOutsideTheNamesIsASettingsError) {
    // One name allows only level 0, so 1 is the first value out of range.
    use(R"({"names": ["Low"], "defaultLevel": 1})");
    EXPECT_THROW(QualitySettings::currentLevel(), SettingsError);
}

TEST_F(QualitySettingsTest, TheShippedLevelsAreUsable) {
    Paths::setContent(vesk::test::sourceDir() / "content");
    SettingsFile::forgetAll();
    QualitySettings::reload();

    EXPECT_GT(QualitySettings::count(), 1);
    EXPECT_LT(QualitySettings::currentLevel(), QualitySettings::count());
}

}  // namespace
}  // namespace engine
