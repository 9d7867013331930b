#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/SceneFiles.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/LoadingScreenTextConfig.h"
#include "src/navigation/Navigator.h"
#include "tests/e2e/RoadFixture.h"
#include "tests/support/SourceDir.h"

namespace VeskUtils::Interface::test {
namespace {

namespace fs = std::filesystem;
using Navigation::Navigator;

using vesk::test::sourceDir;

std::string readBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What a whole file of a kind the shipped content does not hold yet looks like.
std::string wholePng() {
    const vesk::test::TempDir dir;
    EXPECT_TRUE(engine::savePng(engine::Bitmap(48, 48, {20, 120, 220, 255}), dir / "whole.png"));
    return readBytes(dir / "whole.png");
}

std::string wholeLoadingText() {
    return LoadingScreenTextConfig::defaults().toJson().dump();
}

// How a file gets damaged: emptied, cut in the middle, or overwritten with noise.
enum class Damage { Empty, Truncated, Garbage };

std::string damaged(const std::string& whole, Damage damage) {
    switch (damage) {
        case Damage::Empty:
            return "";
        case Damage::Truncated:
            return whole.substr(0, whole.size() / 2);
        case Damage::Garbage: {
            std::string noise(997, '\0');
            std::uint32_t state = 2463534242u;
            for (char& c : noise) {
                state ^= state << 13;
                state ^= state >> 17;
                state ^= state << 5;
                c = static_cast<char>(state & 0xff);
            }
            return noise;
        }
    }
    return whole;
}

// A scene of the test's own for the kinds of asset no shipped scene uses yet: a sound on awake
// beside a picture that is whole.
constexpr const char* kSoundScene = R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera"}]},
    {"name": "Picture", "components": [{"type": "SpriteRenderer",
                                        "sprite": "Sprites/Interface/introButton"}]},
    {"name": "Radio", "components": [{"type": "AudioSource", "clip": "Sounds/check",
                                      "playOnAwake": true}]}]})";

// The road a child takes past the damaged file.
enum class Road {
    // Start-up, logo, main menu, then a chapter button to the chapter map.
    ToTheChapterMap,
    // The main menu, then the test's sound scene, then on to the chapter map.
    ThroughTheSoundScene,
    // The main menu under a loading screen with its text, then on to the chapter map.
    UnderTheLoadingText,
    // The main menu, then a chapter button whose scene cannot be read: the main menu again.
    BackToTheMainMenu,
};

struct Asset {
    const char* kind;
    // Under the content folder.
    const char* file;
    Road road;
    // A whole file of this kind, for files the shipped content lacks (read from it otherwise).
    std::function<std::string()> whole;
    // Read by the start-up scene as it is built, before the log files open: only the console
    // has its report.
    bool beforeTheLogFile = false;
};

const Asset kAssets[] = {
    {"svg", "Resources/Sprites/Interface/background.svg", Road::ToTheChapterMap, {}},
    // Found before the SVG of the same name.
    {"png", "Resources/Sprites/Interface/introButton.png", Road::ToTheChapterMap, wholePng},
    {"wav", "Resources/Sounds/check.wav", Road::ThroughTheSoundScene,
     [] { return readBytes(sourceDir() / "tests/data/audio/tone_250ms_16k_mono_f32.wav"); }},
    {"ogg", "Resources/Sounds/check.ogg", Road::ThroughTheSoundScene,
     [] { return readBytes(sourceDir() / "tests/data/audio/tone_1s_44k_stereo.ogg"); }},
    {"mp4", "StreamingAssets/logo.mp4", Road::ToTheChapterMap, {}},
    {"font", "Resources/Fonts & Materials/LiberationSans-Regular.ttf", Road::ToTheChapterMap, {}},
    {"scene", "scenes/Interface_Capitol.json", Road::BackToTheMainMenu, {}},
    {"template", "prefabs/LoadingScreen.json", Road::ToTheChapterMap, {}, true},
    {"text", "Resources/loadingScreenTextConfig.json", Road::UnderTheLoadingText, wholeLoadingText},
};

// The road of RoadTest over a copy of the shipped content in which files are damaged.
class DamagedContentTest : public RoadTest {
protected:
    DamagedContentTest() {
        fs::copy(sourceDir() / "content", content_.path(), fs::copy_options::recursive);
        writeBytes(content_ / "scenes" / "Sounds.json", kSoundScene);
        engine::Paths::setContent(content_.path());
        driver_->runtime().scenes().setSource(
            std::make_shared<engine::SceneFiles>(content_ / "scenes"));
        engine::TemplateLibrary::instance().setFolder(content_ / "prefabs");
    }

    void damage(const Asset& asset, Damage how) {
        const fs::path file = content_ / asset.file;
        const std::string whole = asset.whole ? asset.whole() : readBytes(file);
        ASSERT_FALSE(whole.empty()) << asset.file;
        writeBytes(file, damaged(whole, how));
    }

    void travel(Road road) {
        if (road == Road::BackToTheMainMenu) {
            probes_.open();  // the main menu waits for the internet check
        }
        reachMainMenu();
        switch (road) {
            case Road::ToTheChapterMap:
                break;
            case Road::ThroughTheSoundScene: {
                ASSERT_TRUE(Navigator::getInstance().LoadLevel("Sounds"));
                ASSERT_TRUE(reaches("Sounds"));
                const auto* radio = object("Radio").getComponent<engine::AudioSource>();
                EXPECT_TRUE(radio->clip().empty()) << "the clip is a hole";
                EXPECT_TRUE(object("Picture").activeInHierarchy());
                ASSERT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
                ASSERT_TRUE(Navigator::getInstance().LoadLevel("Interface_Capitol"));
                break;
            }
            case Road::UnderTheLoadingText: {
                auto screen = Navigator::getInstance().ShowLoadingScreenTillNextScene(true, true);
                ASSERT_TRUE(screen);
                const auto* text = dynamic_cast<LoadingScreen&>(*screen).textMesh();
                ASSERT_NE(text, nullptr);
                EXPECT_EQ(text->text(), LoadingScreenTextConfig::defaults().Text);
                step();
                ASSERT_TRUE(Navigator::getInstance().LoadLevel("Interface_Capitol"));
                break;
            }
            case Road::BackToTheMainMenu:
                tap("cap1");
                ASSERT_TRUE(runUntil([&] {
                    return !Navigator::getInstance().isLoading() && activeScene() == "Interface";
                }));
                EXPECT_EQ(std::count(scenes_.begin(), scenes_.end(), "Interface"), 2);
                EXPECT_EQ(std::count(scenes_.begin(), scenes_.end(), "Interface_Capitol"), 0);
                step();
                tap("cap1");  // the menu still answers
                ASSERT_TRUE(Navigator::getInstance().isLoading());
                return;
        }
        if (road == Road::ToTheChapterMap) {
            tap("cap1");
        }
        EXPECT_TRUE(reaches("Interface_Capitol"));
        EXPECT_TRUE(runUntil([] { return !Navigator::getInstance().isLoading(); }));
    }

    // Lines of the log files that name the file.
    std::size_t logLinesNaming(const std::string& file) const {
        std::size_t lines = 0;
        for (const auto& entry : fs::directory_iterator(data_ / "data")) {
            if (entry.path().extension() != ".log") {
                continue;
            }
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                lines += line.find(file) != std::string::npos ? 1 : 0;
            }
        }
        return lines;
    }

    std::size_t consoleLinesNaming(const std::string& file) const {
        const auto lines = driver_->log();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [&](const auto& l) { return l.find(file) != std::string::npos; }));
    }

    vesk::test::TempDir content_;
};

struct Case {
    const Asset* asset;
    Damage damage;
};

class EachDamagedAsset : public DamagedContentTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EachDamagedAsset, IsAHoleInAUsableSceneReportedOnceByItsFile) {
    const Case c = GetParam();
    damage(*c.asset, c.damage);
    travel(c.asset->road);
    EXPECT_EQ(consoleLinesNaming(c.asset->file), 1u);
    if (!c.asset->beforeTheLogFile) {
        EXPECT_EQ(logLinesNaming(c.asset->file), 1u);
    }
    if (HasFailure()) {
        for (const std::string& line : driver_->log()) {
            std::cerr << line << '\n';
        }
    }
}

std::vector<Case> everyDamage() {
    std::vector<Case> cases;
    for (const Asset& asset : kAssets) {
        for (Damage d : {Damage::Empty, Damage::Truncated, Damage::Garbage}) {
            cases.push_back({&asset, d});
        }
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<Case>& info) {
    static const char* const kDamages[] = {"Empty", "Truncated", "Garbage"};
    return std::string(info.param.asset->kind) + "_" +
           kDamages[static_cast<int>(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(DamagedContent, EachDamagedAsset, ::testing::ValuesIn(everyDamage()),
                         caseName);

TEST_F(DamagedContentTest, TwoBrokenAssetsInOneSceneAreTwoHolesEachReportedOnce) {
    damage(kAssets[0], Damage::Garbage);
    damage(kAssets[1], Damage::Truncated);
    travel(Road::ToTheChapterMap);
    EXPECT_EQ(logLinesNaming(kAssets[0].file), 1u);
    EXPECT_EQ(logLinesNaming(kAssets[1].file), 1u);
}

}  // namespace
}  // namespace VeskUtils::Interface::test
