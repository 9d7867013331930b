/*
 * Checks the component that carries the product's settings, from its loading to the parts that use
 * it. Each test writes a scene with one configured object and loads it, so the values pass through
 * the real scene reading. On loading, the component warns about undefined values, logs the
 * version, copies its chapters into the static playlist and moves to the persistent scene. The
 * settings file and the sound manager later take their name, mixer and volumes from what was set
 * up there, so the configuration has to be loaded before them.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/scene/Json.h"
#include "engine/scene/Template.h"
#include "src/config/ProductConfig.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/navigation/ActionList.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "tests/support/SourceDir.h"
#include "tests/support/app/AppFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using InterfacePlayList::ActionList;

// One playlist entry as it stands in a scene file.
engine::Json action(const char* type, const char* target, const char* subType) {
    return {{"type", type}, {"target", target}, {"subType", subType}};
}

// Every value set, two chapters.
engine::Json completeConfig() {
    return {{"type", "ProductConfig"},
            {"PRODUCT_NAME", "Povești"},
            {"PACKAGE_NAME", "example.vesk.test"},
            {"PRODUCT_ID", "T-1"},
            {"VERSION_STRING", "1.2.3.4"},
            {"SAVEFILE_FOLDER_NAME", "Test"},
            {"SETTINGS_FILE_NAME", "setari"},
            {"STREAMING_URL_BASE", "https://videos.vesk.example/"},
            {"DOWNLOAD_URL_BASE", "https://download.vesk.example/"},
            {"CRASH_REPORTING_UUID", "1"},
            {"defaultAudioMixer", "Master"},
            {"chapters",
             {{action("MOVIE", "cap1part1", "PART"), action("GAME", "cap1game1", "NONE")},
              {action("MOVIE", "cap2part1", "PART")}}},
            {"UPDATER_PACKAGE_SUFFIX", ""}};
}

class ProductConfigTest : public AppTest {
protected:
    // The playlist is static and would carry chapters from one test to the next, so it is emptied
    // on both sides of each test.
    ProductConfigTest() { ActionList::chapters.clear(); }
    ~ProductConfigTest() override { ActionList::chapters.clear(); }

    // The object's name is a parameter because it affects the checks: under the name CONFIG_DEBUG
    // no warning is given.
    void loadConfig(const engine::Json& component, const std::string& name = "ProductConfig") {
        writeSceneWith("Config",
                       engine::Json::array({{{"name", name}, {"components", {component}}}}));
        driver().loadScene("Config");
    }
    // Start of the warning; the names of the undefined fields follow, joined by commas without
    // spaces.
    static constexpr const char* kWarning = "The following are/is UNDEFINED: ";
};

// A field missing from the scene keeps the component's own default, which counts as undefined.
// However many are missing, there is a single warning, with the names in a fixed order and
// chapters last.
TEST_F(ProductConfigTest, UndefinedValuesAreNamedInOneWarning) {
    struct Case {
        const char* title;
        std::vector<const char*> unset;  // fields left out of the complete configuration
        bool noChapters;
        const char* objectName;
        const char* warning;  // the names, or null for no warning
    };
    const Case cases[] = {
        {"complete", {}, false, "ProductConfig", nullptr},
        {"two left out",
         {"PACKAGE_NAME", "CRASH_REPORTING_UUID"},
         false,
         "ProductConfig",
         "PACKAGE_NAME,CRASH_REPORTING_UUID"},
        {"no chapters", {}, true, "ProductConfig", "chapters"},
        {"suffix and chapters",
         {"UPDATER_PACKAGE_SUFFIX"},
         true,
         "ProductConfig",
         "UPDATER_PACKAGE_SUFFIX,chapters"},
        {"nothing set",
         {"PRODUCT_NAME", "PACKAGE_NAME", "PRODUCT_ID", "VERSION_STRING", "SAVEFILE_FOLDER_NAME",
          "SETTINGS_FILE_NAME", "STREAMING_URL_BASE", "DOWNLOAD_URL_BASE", "CRASH_REPORTING_UUID",
          "UPDATER_PACKAGE_SUFFIX"},
         true,
         "ProductConfig",
         "PRODUCT_NAME,PACKAGE_NAME,PRODUCT_ID,VERSION_STRING,SAVEFILE_FOLDER_NAME,"
         "SETTINGS_FILE_NAME,STREAMING_URL_BASE,DOWNLOAD_URL_BASE,CRASH_REPORTING_UUID,"
         "UPDATER_PACKAGE_SUFFIX,chapters"},
        {"debugging configuration",
         {"PRODUCT_NAME", "PACKAGE_NAME"},
         true,
         "CONFIG_DEBUG",
         nullptr},
    };
    for (const Case& c : cases) {
        // The console and the playlist are emptied for each case, so the counts below belong to
        // this load alone.
        console_.clear();
        ActionList::chapters.clear();
        engine::Json config = completeConfig();
        for (const char* field : c.unset) {
            config.erase(field);
        }
        // Chapters are set to an empty list instead of being erased; an empty list is reported
        // like an unset field.
        if (c.noChapters) {
            config["chapters"] = engine::Json::array();
        }
        loadConfig(config, c.objectName);
        const auto warnings = console_.messages(engine::LogType::Warning);
        if (c.warning) {
            // Stops the test if the count is wrong, since the next line reads the first element.
            ASSERT_EQ(warnings.size(), 1u) << c.title;
            EXPECT_EQ(warnings[0], std::string(kWarning) + c.warning) << c.title;
        } else {
            EXPECT_TRUE(warnings.empty()) << c.title;
        }
        // Start-up goes on with the undefined values.
        ASSERT_TRUE(ProductConfig::getInstance()) << c.title;
        EXPECT_EQ(ActionList::chapters.size(), c.noChapters ? 0u : 2u) << c.title;
        // The object outlives scene loads, so without this the next case would load its
        // configuration beside the old one.
        ProductConfig::getInstance()->sceneObject().destroyImmediate();
    }
}

TEST_F(ProductConfigTest, OnlyTheExactTextCountsAsUndefined) {
    engine::Json config = completeConfig();
    // The check for the warning is case-sensitive, so a lower-case "undefined" is an ordinary
    // value here. GetUpdatePackageSuffix is more lenient and ignores case.
    config["PRODUCT_ID"] = "undefined";
    loadConfig(config);
    EXPECT_TRUE(console_.messages(engine::LogType::Warning).empty());
    EXPECT_EQ(ProductConfig::getInstance()->PRODUCT_ID, "undefined");
}

// ToString gives target, type and subtype in that order. The sizes are asserted before the
// elements are read, so a short playlist fails cleanly.
TEST_F(ProductConfigTest, ChaptersBecomeThePlaylistInOrder) {
    loadConfig(completeConfig());
    ASSERT_EQ(ActionList::chapters.size(), 2u);
    const auto& first = ActionList::chapters[0]->actions;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].ToString(), "cap1part1 - MOVIE - PART");
    EXPECT_EQ(first[1].ToString(), "cap1game1 - GAME - NONE");
    ASSERT_EQ(ActionList::chapters[1]->actions.size(), 1u);
    EXPECT_EQ(ActionList::chapters[1]->actions[0].target, "cap2part1");
    // The playlist holds copies: the configuration stays as it was.
    ActionList::chapters[0]->actions[0].target = "changed";
    EXPECT_EQ(ProductConfig::getInstance()->chapters[0].elements[0].target, "cap1part1");
}

TEST_F(ProductConfigTest, ItLogsTheVersionAndSurvivesSceneLoads) {
    EXPECT_FALSE(ProductConfig::getInstance());
    loadConfig(completeConfig());
    EXPECT_TRUE(console_.contains("VERSION:1.2.3.4"));
    // Loading another scene would remove an ordinary object. The configuration stays because it
    // now belongs to the persistent scene.
    writeSceneWith("Next");
    driver().loadScene("Next");
    ASSERT_TRUE(ProductConfig::getInstance());
    EXPECT_EQ(&ProductConfig::getInstance()->sceneObject().scene(),
              &driver().runtime().scenes().persistentScene());
    EXPECT_EQ(ProductConfig::getInstance()->PRODUCT_NAME, "Povești");
}

// The start-up logs the product's version; it must be the one the package and the menu show.
TEST_F(ProductConfigTest, TheProductsVersionIsTheApplications) {
    // Reads the product's real start-up scene from the source tree, not one written by the test.
    const auto startup =
        engine::readJsonFile(vesk::test::sourceDir() / "content" / "scenes" / "Startup.json");
    std::vector<std::string> versions;
    // Held in a std::function so that the lambda can call itself by name; it captures itself and
    // the result list by reference. The walk goes through objects and arrays alike, so it finds
    // the component at whatever depth it sits.
    const std::function<void(const engine::Json&)> search = [&](const engine::Json& node) {
        if (node.is_object() && node.value("type", "") == "ProductConfig") {
            versions.push_back(node.at("VERSION_STRING").get<std::string>());
        }
        if (node.is_structured()) {
            for (const auto& child : node) {
                search(child);
            }
        }
    };
    search(startup);
    // Comparing whole lists also checks that the scene holds exactly one ProductConfig: none or
    // two would fail even with the right version.
    EXPECT_EQ(versions, std::vector<std::string>{engine::Application::version()});
}

TEST_F(ProductConfigTest, TheSettingsFileTakesItsNameFromTheConfiguration) {
    loadConfig(completeConfig());
    // Called for its effect: the first access creates the settings file. The configuration is
    // loaded before it because that is where the name comes from.
    Data::SaveDataManager::getInstance();
    EXPECT_TRUE(std::filesystem::exists(data_ / "data" / "setari.sav"));
    EXPECT_FALSE(std::filesystem::exists(data_ / "data" / "settings.sav"));
}

// The volumes are stored first, then the current manager is dropped, so getInstance has to build a
// new one and fetch them. The three values differ, so layers that got mixed up would show.
TEST_F(ProductConfigTest, ANewSoundManagerGetsTheStoredVolumesAndTheMixer) {
    loadConfig(completeConfig());
    auto& settings = Data::SaveDataManager::getInstance();
    // Gives the sound side its way to the stored settings; the test after this one leaves it out
    // and gets the default volumes.
    Data::SettingsFactory::SetSettingsReference(&settings);
    settings.setSfxVolume(0.3f);
    settings.setVoiceVolume(0.6f);
    settings.setBackgroundVolume(0.2f);
    Sound::SoundManager::reset();
    // Clears messages from earlier managers, so that the count of one stands for the new manager
    // alone.
    console_.clear();
    const auto manager = Sound::SoundManager::getInstance();
    EXPECT_EQ(console_.count("Sound Manager recreated aplying volume!"), 1u);
    EXPECT_FLOAT_EQ(manager->getLayerByName("SFX")->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(manager->getLayerByName("VOICE")->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(manager->getLayerByName("BACKGROUND")->Volume(), 0.2f);
    EXPECT_EQ(Sound::SoundManager::mixer(), engine::AudioMixerGroup::named("Master"));
}

// Without SetSettingsReference there are no stored volumes to fetch. The message is logged all the
// same, so it does not prove that volumes were applied; the layer simply stays at 1.0.
TEST_F(ProductConfigTest, BeforeTheSettingsAreBoundANewSoundManagerKeepsItsVolumes) {
    loadConfig(completeConfig());
    const auto manager = Sound::SoundManager::getInstance();
    EXPECT_TRUE(console_.contains("Sound Manager recreated aplying volume!"));
    EXPECT_FLOAT_EQ(manager->getLayerByName("SFX")->Volume(), 1.0f);
}

// The value is trimmed and then compared with "undefined" regardless of case; a match means no
// suffix. The whole word has to match, so "undefined2" is a valid suffix, and " kids " comes back
// trimmed.
TEST_F(ProductConfigTest, TheUpdatePackageSuffix) {
    struct Case {
        const char* value;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"undefined", std::nullopt},
        {"UNDEFINED", std::nullopt},
        {"  UnDeFiNeD\t", std::nullopt},
        {" kids ", "kids"},
        {"pro", "pro"},
        {"undefined2", "undefined2"},
    };
    loadConfig(completeConfig());
    ProductConfig& config = *ProductConfig::getInstance();
    for (const Case& c : cases) {
        // The field is changed on the same component in each case, so the suffix must be worked
        // out anew on each call and not be cached at loading.
        config.UPDATER_PACKAGE_SUFFIX = c.value;
        EXPECT_EQ(config.GetUpdatePackageSuffix(), c.expected) << '"' << c.value << '"';
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::test
