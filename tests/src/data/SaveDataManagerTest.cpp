/*
 * Checks the settings owner from its first start through migration, setters, custom flags and
 * fallback values. A test usually stores an enciphered settings file, calls getInstance(), which
 * opens that file, and then compares the returned values, the deciphered file text and the console
 * messages. The owner is a single instance that reads its file when it is created, so a file has
 * to be stored before the first getInstance() call. The fixture drops the instance around each
 * test.
 */
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/src/data/SaveDataManagerFixture.h"

namespace VeskUtils::Data::test {
namespace {

TEST_F(SaveDataManagerTest, FirstStartWritesTheFourteenDefaultsInOrder) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    // Resolution and quality come from the running engine, so the expected text is built from its
    // values and not fixed.
    const std::string resolution =
        std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
    EXPECT_EQ(
        storedText(),
        R"({"RESOLUTION":")" + resolution +
            R"(", "BACKGROUND_VOLUME":"0.126", "SFX_VOLUME":"0.7", "VOICE_VOLUME":"1", )"
            R"("MOVIE_VOLUME":"1", "QUALITY":")" +
            std::to_string(engine::QualitySettings::currentLevel()) +
            R"(", "PLAYED_INTRO":"false", "GGS_ASK_STATE":"true", "GGS_AUTO_LOGIN":"true", )"
            R"("VERSION":"10", "PROMPT_FOR_UPDATE":"true", "ACCEPTED_PRIVACY_POLICY":"false", )"
            R"("OFFLINE_VIDEO":"false", "MOBILE_VIDEO_PLAYBACK_MODE":"0"})");
    EXPECT_FLOAT_EQ(settings.backgroundVolume(), 0.126f);
    // The defaults already carry version 10, so a new file has no migration steps to run.
    EXPECT_FALSE(console_.contains("Performed SaveFileUpdate"));
}

TEST_F(SaveDataManagerTest, VersionThreeFileIsMigratedStepByStep) {
    // Coming from version 3, the steps turn GGS_AUTO_LOGIN and PROMPT_FOR_UPDATE to true although
    // the file says false, while OFFLINE_VIDEO and GGS_ASK_STATE keep their stored values. Changed
    // keys stay in their place and new ones go to the end, which the text comparison also checks.
    storeFile(R"({"VERSION":"3", "OFFLINE_VIDEO":"true", "GGS_ASK_STATE":"false", )"
              R"("GGS_AUTO_LOGIN":"false", "PROMPT_FOR_UPDATE":"false", "SFX_VOLUME":"0.25"})");
    SaveDataManager& settings = SaveDataManager::getInstance();
    EXPECT_EQ(storedText(),
              R"({"VERSION":"10", "OFFLINE_VIDEO":"true", "GGS_ASK_STATE":"false", )"
              R"("GGS_AUTO_LOGIN":"true", "PROMPT_FOR_UPDATE":"true", "SFX_VOLUME":"0.25", )"
              R"("ACCEPTED_PRIVACY_POLICY":"false", "MOBILE_VIDEO_PLAYBACK_MODE":"0"})");
    // The message appears once for the whole migration, not once per step.
    EXPECT_EQ(console_.count("Performed SaveFileUpdate"), 1u);
    EXPECT_FLOAT_EQ(settings.sfxVolume(), 0.25f);
}

TEST_F(SaveDataManagerTest, FileWithoutVersionReceivesEveryStep) {
    storeFile(R"({"SFX_VOLUME":"0.5"})");
    SaveDataManager::getInstance();
    // Reading the missing VERSION as a number adds it, with 0, before the steps run.
    EXPECT_EQ(storedText(),
              R"({"SFX_VOLUME":"0.5", "VERSION":"10", "OFFLINE_VIDEO":"false", )"
              R"("GGS_ASK_STATE":"true", "GGS_AUTO_LOGIN":"true", "PROMPT_FOR_UPDATE":"true", )"
              R"("ACCEPTED_PRIVACY_POLICY":"false", "MOBILE_VIDEO_PLAYBACK_MODE":"0"})");
}

TEST_F(SaveDataManagerTest, CurrentVersionFileIsNotRewrittenWhenOpened) {
    const std::string stored = encipher(R"({"VERSION":"10", "SFX_VOLUME":"0.5"})");
    writeAll(savPath("settings"), stored);
    SaveDataManager::getInstance();
    // Rewriting the same content could give the same bytes, so the missing flush message is
    // checked as well.
    EXPECT_EQ(readAll(savPath("settings")), stored);
    EXPECT_FALSE(console_.contains("Flushing save file"));
}

TEST_F(SaveDataManagerTest, VolumeSetterValidatesStoresNotifiesThenSetsTheLayer) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    const auto sfx = Sound::SoundManager::getInstance()->getLayerByName("SFX");
    // A known starting volume lets the handler below show whether the layer still had its old
    // value when the notice came.
    sfx->setVolume(0.7f);
    std::vector<SettingsType> changed;
    std::vector<float> layerAtNotification;
    settings.SettingsChanged.add([&](SettingsType t) {
        changed.push_back(t);
        layerAtNotification.push_back(sfx->Volume());
    });
    try {
        // The range check comes before any change: a refused value leaves the stored volume, the
        // layer and the handler untouched.
        settings.setSfxVolume(1.5f);
        FAIL() << "1.5 was accepted";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid value, must be between 0f and 1f!");
    }
    EXPECT_FLOAT_EQ(settings.sfxVolume(), 0.7f);
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.7f);
    EXPECT_TRUE(changed.empty());

    // Zero is the lower bound and is accepted; it is stored as "0", without decimals.
    settings.setSfxVolume(0.0f);
    EXPECT_NE(storedText().find(R"("SFX_VOLUME":"0")"), std::string::npos);
    EXPECT_EQ(changed, std::vector<SettingsType>{SettingsType::SFX_VOLUME});
    EXPECT_EQ(layerAtNotification, std::vector<float>{0.7f});  // the layer follows the notice
    EXPECT_FLOAT_EQ(sfx->Volume(), 0.0f);
}

TEST_F(SaveDataManagerTest, QualityLevelMustNameALevel) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    const int count = engine::QualitySettings::count();
    // Levels run from 0 to count - 1, so with 6 levels 6 and -1 are refused and 5 is the last one
    // accepted.
    EXPECT_THROW(settings.setQualityLevel(count), engine::ArgumentError);
    EXPECT_THROW(settings.setQualityLevel(-1), engine::ArgumentError);
    settings.setQualityLevel(count - 1);
    EXPECT_EQ(settings.QualityLevelName(), engine::QualitySettings::names().back());
}

TEST_F(SaveDataManagerTest, CustomFlags) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    int notified = 0;
    settings.SettingsChanged.add([&](SettingsType) { ++notified; });
    struct Refused {
        std::string name;
        const char* message;
    };
    // A custom flag shares the file with the built-in settings, so a name from SettingsType is
    // refused, as is a name that is a number.
    for (const Refused& r : {Refused{"VERSION",
                                     "Invalid custom flag name, cannot be the same as a flag name "
                                     "defined in SettingsType!"},
                             Refused{"42", "Custom flag name cannot be number."}}) {
        try {
            settings.SetCustom(r.name, 1);
            FAIL() << r.name;
        } catch (const engine::ArgumentError& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    // The literal is a double. The int and float calls below are accepted, but a double is refused
    // with an exception at run time.
    EXPECT_THROW(settings.SetCustom("wide", 1.0), engine::ArgumentError);

    settings.SetCustom("lastGame", 7);
    settings.SetCustom("ratio", 0.1f);
    int lastGame = 0;
    EXPECT_TRUE(settings.GetCustom("lastGame", lastGame));
    EXPECT_EQ(lastGame, 7);
    // The float is written with the digits of its double value, so 0.1f becomes
    // 0.10000000149011612; the built-in volumes use the shortest form, such as 0.7.
    EXPECT_NE(storedText().find(R"("lastGame":"7", "ratio":"0.10000000149011612")"),
              std::string::npos);
    // Custom flags do not raise SettingsChanged, so a listener hears only of built-in settings.
    EXPECT_EQ(notified, 0);

    EXPECT_TRUE(settings.HasCustom("lastGame"));
    EXPECT_FALSE(settings.HasCustom("nothing"));
    // HasCustom() asks without logging. This check has to stay before the GetCustom() call for the
    // missing name, which does log.
    EXPECT_FALSE(console_.contains("Custom flag was not defined"));
    // A non-empty start value proves that a failed GetCustom() overwrites its output with the
    // empty value and does not leave it alone.
    std::string missing = "x";
    EXPECT_FALSE(settings.GetCustom("nothing", missing));
    EXPECT_EQ(missing, "");
    EXPECT_TRUE(console_.contains("Custom flag was not defined, returning null/0/false"));
}

TEST_F(SaveDataManagerTest, SettingsReferenceIsSetOnce) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    SettingsFactory::SetSettingsReference(&settings);
    try {
        // Once a reference is set, even null is refused, so the reference cannot be cleared this
        // way; the fixture resets it between tests.
        SettingsFactory::SetSettingsReference(nullptr);
        FAIL();
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Settings reference already set!");
    }
    EXPECT_EQ(SettingsFactory::Settings(), &settings);
}

TEST_F(SaveDataManagerTest, ResolutionIsKeptAsWidthByHeight) {
    SaveDataManager& settings = SaveDataManager::getInstance();
    settings.setResolution({1024, 768});
    EXPECT_EQ(settings.resolution(), (Resolution{1024, 768}));
    // Writing through saveFile() goes past the setter. The text has no "x" between two numbers, so
    // the getter throws when it parses it and does not return a partial size.
    settings.saveFile()["RESOLUTION"] = "1024";
    EXPECT_THROW(settings.resolution(), engine::FormatError);
}

}  // namespace
}  // namespace VeskUtils::Data::test

namespace VeskUtils::Data::test {
namespace {

TEST_F(SaveDataManagerTest, AStoredChoiceThisBuildDoesNotOfferReadsAsTheDefaultWarningOnce) {
    // Each case holds the stored text, the getter to call, the default it must return and the
    // start or whole of the expected warning.
    const struct {
        const char* stored;
        int (SaveDataManager::*read)();
        int expected;
        const char* warning;
    } cases[] = {
        {R"({"VERSION":"10", "QUALITY":"99"})", &SaveDataManager::QualityLevel,
         engine::QualitySettings::defaultLevel(),
         "The stored quality level 99 is not one of the 6 offered; the default 3 is used."},
        {R"({"VERSION":"10", "QUALITY":"-1"})", &SaveDataManager::QualityLevel,
         engine::QualitySettings::defaultLevel(), "The stored quality level -1"},
        {R"({"VERSION":"10", "MOBILE_VIDEO_PLAYBACK_MODE":"7"})",
         &SaveDataManager::MobileVideoPlaybackMode, 0,
         "The stored playback mode 7 is not one of the 2 offered; the default 0 is used."},
    };
    for (const auto& c : cases) {
        // Without this, getInstance() would return the owner from the previous case and the newly
        // stored file would not be read.
        SaveDataManagerTestAccess::forget();
        console_.clear();
        storeFile(c.stored);
        SaveDataManager& settings = SaveDataManager::getInstance();
        EXPECT_EQ((settings.*c.read)(), c.expected) << c.stored;
        // The second read must give the same default without a second warning, which the counts
        // below confirm.
        EXPECT_EQ((settings.*c.read)(), c.expected) << c.stored;
        EXPECT_EQ(console_.count(c.warning), 1u) << c.stored;
        EXPECT_EQ(console_.count("The stored"), 1u) << c.stored;
    }
    SaveDataManagerTestAccess::forget();
    storeFile(R"({"VERSION":"10", "QUALITY":"99"})");
    // The name goes through the same fallback as the number: stored 99 becomes level 3, so the
    // fourth name is returned.
    EXPECT_EQ(SaveDataManager::getInstance().QualityLevelName(),
              engine::QualitySettings::names()[3]);
}

}  // namespace
}  // namespace VeskUtils::Data::test
