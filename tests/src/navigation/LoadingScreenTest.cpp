/*
 * Checks the loading screen that covers a scene change: its fades, the pointer input it holds
 * back, its waiting for a scene to report ready, and its optional text. Most tests start a load
 * through the navigator, pick up the screen it created and step the driver until the new scene is
 * active or the navigator is idle. The screen's reports are stored with their times, so a test can
 * measure from the request or from the moment the scene appeared. Each fade takes 0.5 s.
 */
#include <algorithm>
#include <vector>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Errors.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventProccessor.h"
#include "src/input/MouseEventSystem.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/LoadingScreenTextConfig.h"
#include "src/navigation/Navigator.h"
#include "tests/support/app/NavigationFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Navigation::Navigator;

class LoadingScreenTest : public NavigationTest {
protected:
    LoadingScreenTest() { useLoadingScreen(); }

    // Starts a load and follows its loading screen's reports.
    LoadingScreen& load(const std::string& scene) {
        Navigator::getInstance().LoadLevel(scene);
        // The screen exists as soon as LoadLevel returns, so the listener is in place before the
        // fade in can end and no report is missed.
        auto& screen = *loadingScreen()->getComponent<LoadingScreen>();
        screen.FadeDone().add([this](Navigation::ILoadingScreen&, int state) {
            reports_.push_back({state, engine::Time::time()});
        });
        return screen;
    }
    std::vector<engine::SpriteRenderer*> sprites() const {
        return loadingScreen()->getComponentsInChildren<engine::SpriteRenderer>(true);
    }
    // The moment the scene became active, by stepping until it is.
    double runUntilActive(const std::string& scene) {
        EXPECT_TRUE(driver().runUntil([&] { return activeScene() == scene; }));
        return engine::Time::time();
    }

    // State 1 is reported when the screen is fully shown and 0 when it has faded out.
    struct Report {
        int state;
        double at;
    };
    std::vector<Report> reports_;
};

TEST_F(LoadingScreenTest, EverySpriteFadesInTogetherThenOutOnceTheSceneIsThere) {
    const double asked = engine::Time::time();
    load("Target");
    const auto all = sprites();
    ASSERT_EQ(all.size(), 4u);  // background, two characters, the animated star
    // The sprites start transparent, so the old scene is not covered abruptly.
    for (const auto* sprite : all) {
        EXPECT_EQ(sprite->color(), engine::Color::white().withAlpha(0));
    }
    // Half of the fade in, so every sprite should be near half alpha; one that lagged behind the
    // others would show here.
    driver().runFor(0.25);
    for (const auto* sprite : all) {
        EXPECT_NEAR(sprite->color().a, 0.5f, 0.05f) << sprite->sceneObject().name();
    }
    const double shownAt = runUntilActive("Target");
    ASSERT_GE(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].state, 1);
    // The screen reports itself shown 0.5 s after the request, give or take the frame on which the
    // fade ends.
    EXPECT_NEAR(reports_[0].at - asked, 0.5, 1.5 * driver().frameTime());
    for (const auto* sprite : all) {
        EXPECT_EQ(sprite->color(), engine::Color::white());
    }
    runUntilIdle();
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[1].state, 0);
    // Two ends of frames to see the load finished, then one fade.
    EXPECT_NEAR(reports_[1].at - shownAt, 0.5 + 2 * driver().frameTime(),
                1.5 * driver().frameTime());
}

bool pointerCapture() {
    return VeskUtils::Events::MouseEventProccessor::Instance().captureEvents();
}

TEST_F(LoadingScreenTest, PointerInputIsOffWhileTheScreenComesUp) {
    ASSERT_TRUE(pointerCapture());
    load("Target");
    EXPECT_FALSE(pointerCapture());
    // Still inside the 0.5 s fade in, so capture must not have come back yet.
    driver().runFor(0.4);
    EXPECT_FALSE(pointerCapture());
}

TEST_F(LoadingScreenTest, TheNewSceneTakesNoTapsUntilTheScreenHasGone) {
    load("Target");
    runUntilActive("Target");
    std::vector<VeskUtils::Events::MouseEventType> heard;
    // Made only after the new scene is active, so that the load does not take the button away with
    // the old scene.
    auto& button = engine::SceneObject::create("Button");
    button.addComponent<engine::BoxCollider2D>().setSize({2, 2});
    button.addComponent<VeskUtils::Events::MouseEventSystem>().MouseEvent.add(
        [&](engine::Ref<engine::SceneObject>, VeskUtils::Events::MouseEventType type) {
            heard.push_back(type);
        });
    // The click is queued for the next frame, and the second step leaves time for its events to
    // arrive. World position 0,0 hits the button's 2 by 2 collider.
    const auto tap = [&] {
        driver().input().next().click(engine::ScriptPoint::world({0, 0}), 1);
        driver().step(2);
    };
    // An object being destroyed can still be found until the frame ends, so the loop also stops on
    // isDestroying.
    while (loadingScreen() && !loadingScreen()->isDestroying()) {
        tap();
    }
    EXPECT_TRUE(heard.empty());
    driver().step();
    tap();
    // One tap may raise other event types as well, so the test looks for a CLICK anywhere in the
    // list.
    EXPECT_NE(std::find(heard.begin(), heard.end(), VeskUtils::Events::MouseEventType::CLICK),
              heard.end());
}

TEST_F(LoadingScreenTest,
       AfterTheChangePointerCaptureIsOnExceptWhereTheMenuOrOfflineVideosSayOtherwise) {
    struct Case {
        const char* scene;
        bool offlineVideos;
        bool sceneCapture;  // what the new scene had set before the screen went
        bool after;
    };
    // In an ordinary scene the screen sets capture itself as it goes: on, or off when offline
    // videos are stored. In Interface it leaves the value the scene chose, which is why both
    // values are tried there.
    const Case cases[] = {
        {"Target", false, false, true},
        {"Target", true, false, false},
        {"Interface", false, false, false},
        {"Interface", false, true, true},
    };
    auto& settings = Data::SaveDataManager::getInstance();
    // Makes the settings changed below the ones that SettingsFactory hands out.
    Data::SettingsFactory::SetSettingsReference(&settings);
    for (const Case& c : cases) {
        settings.setOfflineVideoStorage(c.offlineVideos);
        Navigator::getInstance().LoadLevel(c.scene);
        runUntilActive(c.scene);
        // Set while the screen is still up, as the new scene's own code might do. What remains
        // after the fade out then shows whether the screen overwrote it.
        VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(c.sceneCapture);
        runUntilIdle();
        EXPECT_EQ(pointerCapture(), c.after) << c.scene << " " << c.offlineVideos;
        // Returns to a common scene, so each case is a real change, including the second load of
        // Interface.
        Navigator::getInstance().LoadLevel("Start");
        runUntilIdle();
    }
}

TEST_F(LoadingScreenTest, ItSurvivesTheLoadItCoversAndThenRemovesItself) {
    load("Target");
    engine::SceneObject* screen = loadingScreen();
    // The persistent scene is not replaced by a load, which is what keeps the screen alive across
    // it.
    EXPECT_EQ(&screen->scene(), &driver().runtime().scenes().persistentScene());
    runUntilActive("Target");
    EXPECT_EQ(loadingScreen(), screen);
    runUntilIdle();
    // The navigator is idle before the screen object is gone; its removal takes one more frame.
    driver().step();
    EXPECT_EQ(loadingScreen(), nullptr);
}

TEST_F(LoadingScreenTest, ItStaysInFrontOfTheCamera) {
    load("Target");
    runUntilActive("Target");
    // The screen takes x and y from the camera but keeps z at 0, so it does not end up at the
    // camera's own depth. It follows while frames run, hence the step.
    engine::Camera::main()->transform().setPosition({3, -2, -10});
    driver().step();
    const engine::Vector3 at = loadingScreen()->transform().position();
    EXPECT_EQ(at.x, 3);
    EXPECT_EQ(at.y, -2);
    EXPECT_EQ(at.z, 0);
}

using SceneMonitorWaitTest = LoadingScreenTest;

TEST_F(SceneMonitorWaitTest, TheScreenStaysUpUntilTheSceneReportsReady) {
    // Ready after 2 s, with no timeout.
    writeMonitoredScene(2, 0);
    load("Monitored");
    const double shownAt = runUntilActive("Monitored");
    // Just short of the 2 s, the new scene is active but the screen must still be opaque.
    driver().runFor(1.9);
    EXPECT_EQ(background().color(), engine::Color::white());
    runUntilIdle();
    ASSERT_EQ(reports_.size(), 2u);
    // 2 s of waiting and then the 0.5 s fade; the four frames allow for the steps in between.
    EXPECT_NEAR(reports_[1].at - shownAt, 2.0 + 0.5, 4 * driver().frameTime());
    EXPECT_TRUE(console_.contains("Waiting for scene to initialize (Monitor)"));
}

TEST_F(SceneMonitorWaitTest, AMonitorThatTimesOutLetsTheScreenGo) {
    // This scene never reports ready, so only the 3 s timeout can release the screen, after which
    // the usual 0.5 s fade follows.
    writeMonitoredScene(0, 3);
    load("Monitored");
    const double shownAt = runUntilActive("Monitored");
    runUntilIdle();
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_NEAR(reports_[1].at - shownAt, 3.0 + 0.5, 4 * driver().frameTime());
    EXPECT_EQ(console_.count("SceneInit timed out!"), 1u);
}

TEST_F(SceneMonitorWaitTest, AMonitorReadyBeforeTheLoadEndsIsNotWaitedFor) {
    writeMonitoredScene(0.01f, 0);
    load("Monitored");
    const double shownAt = runUntilActive("Monitored");
    runUntilIdle();
    // The same time as for a scene without a monitor: a monitor that is ready by the time the load
    // ends adds no wait.
    EXPECT_NEAR(reports_[1].at - shownAt, 0.5 + 2 * driver().frameTime(),
                1.5 * driver().frameTime());
}

TEST_F(LoadingScreenTest, WithoutAConfigurationResourceTheRomanianTextShowsCentredInWhite) {
    // The first argument asks for the text and the second for full visibility at once. With false
    // the text starts transparent and fades in.
    auto forced = Navigator::getInstance().ShowLoadingScreenTillNextScene(true, false);
    ASSERT_TRUE(forced);
    auto* text = forced->sceneObject().find("LoadingText")->getComponent<engine::TextMesh>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Vă rugăm să așteptați!\nSe verifică fișierele...");
    EXPECT_EQ(text->alignment(), engine::TextAlignmentOptions::Center);
    EXPECT_EQ(text->color(), engine::Color::white().withAlpha(0));
    EXPECT_EQ(text->fontSize(), 11);
    EXPECT_EQ(text->size().x, 16);
    EXPECT_EQ(text->size().y, 2.5f);
    EXPECT_EQ(text->sortingLayerName(), "LoadingScreen");
    EXPECT_EQ(text->sortingOrder(), 5);
    // The text in use is also logged as JSON, where the line break is written as a backslash and
    // n; the raw string matches exactly that.
    EXPECT_TRUE(console_.contains(R"("Text":"Vă rugăm să așteptați!\nSe verifică fișierele...")"));
    driver().runFor(0.6);
    EXPECT_EQ(text->color(), engine::Color::white());
    // The screen sits at the camera, which looks at the origin.
    const engine::Vector3 at = text->transform().position();
    EXPECT_EQ(at.x, 0);
    EXPECT_FLOAT_EQ(at.y, -3.5f);
}

TEST_F(LoadingScreenTest, TheTextConfigurationResourceSetsTheText) {
    struct Case {
        const char* alignment;
        engine::TextAlignmentOptions expected;
        bool warned;
    };
    // A known alignment name is applied silently, while an unknown one falls back to Center with a
    // warning.
    const Case cases[] = {
        {"TopLeft", engine::TextAlignmentOptions::TopLeft, false},
        {"Sideways", engine::TextAlignmentOptions::Center, true},
    };
    for (const Case& c : cases) {
        console_.clear();
        writeResource("loadingScreenTextConfig.json",
                      engine::Json({{"Text", "Încărcăm..."},
                                    {"Position", {{"x", 1}, {"y", 2}}},
                                    {"FontSize", 20},
                                    {"Width", 8},
                                    {"TextColor", {{"r", 1}, {"g", 0.5}, {"b", 0}, {"a", 1}}},
                                    {"SortingOrder", 9},
                                    {"TextAlignment", c.alignment}})
                          .dump());
        auto forced = Navigator::getInstance().ShowLoadingScreenTillNextScene(true, true);
        ASSERT_TRUE(forced);
        auto* text = forced->sceneObject().find("LoadingText")->getComponent<engine::TextMesh>();
        EXPECT_EQ(text->text(), "Încărcăm...");
        EXPECT_EQ(text->alignment(), c.expected);
        EXPECT_EQ(text->fontSize(), 20);
        // Height was left out: the zero value.
        EXPECT_EQ(text->size().x, 8);
        EXPECT_EQ(text->size().y, 0);
        EXPECT_EQ(text->sortingOrder(), 9);
        // Shown at once: opaque white.
        EXPECT_EQ(text->color(), engine::Color::white());
        EXPECT_EQ(text->transform().position().x, 1);
        EXPECT_EQ(text->transform().position().z, 0);
        EXPECT_EQ(console_.contains("Invalid TextAlignment value, defaulting to Center"), c.warned);
        forced->sceneObject().destroyImmediate();
        // The navigator is reset and given its loading screen again, so that the next case does
        // not depend on the forced screen of this one.
        forgetNavigator();
        useLoadingScreen();
    }
}

TEST_F(LoadingScreenTest, ANumberItsFieldCannotHoldGivesTheBuiltInTextAndOneReport) {
    struct Case {
        const char* key;
        const char* number;
    };
    // Each number is valid JSON but too large for its field: 1e39 and 1e300 exceed the largest
    // float, about 3.4e38, and -3000000000 is below the smallest 32-bit integer, -2147483648.
    const Case cases[] = {
        {"FontSize", "1e39"}, {"SortingOrder", "-3000000000"}, {"Width", "1e300"}};
    for (const auto& [key, number] : cases) {
        writeResource("loadingScreenTextConfig.json",
                      std::string("{\"Text\": \"x\", \"") + key + "\": " + number + "}");
        engine::Paths::setContent(engine::Paths::content());  // the content changed
        console_.clear();
        for (int screen = 0; screen < 2; ++screen) {
            const auto config = LoadingScreenTextConfig::GetConfig();
            EXPECT_EQ(config.Text, LoadingScreenTextConfig::defaults().Text) << number;
        }
        // Two requests but one report: the outcome of the first is kept, so later screens do not
        // repeat the message.
        EXPECT_EQ(console_.count("loadingScreenTextConfig.json"), 1u) << number;
    }
}

TEST_F(LoadingScreenTest, ForcedVisibleEverySpriteIsOpaqueAtOnce) {
    auto forced = Navigator::getInstance().ShowLoadingScreenTillNextScene(false, true);
    for (const auto* sprite : sprites()) {
        EXPECT_EQ(sprite->color(), engine::Color::white());
    }
    // Turning it off again also works at once, without a fade.
    forced->forceVisible(false);
    for (const auto* sprite : sprites()) {
        EXPECT_EQ(sprite->color().a, 0);
    }
}

TEST_F(LoadingScreenTest, TextNeedsASpriteToTakeItsSortingLayerFrom) {
    engine::SceneObject& bare = engine::SceneObject::create("Bare");
    auto& screen = bare.addComponent<LoadingScreen>();
    try {
        screen.ShowLoadingText();
        // Reached only if nothing was thrown. The exception is caught by hand so that its message
        // can be checked as well as its type.
        ADD_FAILURE() << "text shown without a sprite";
    } catch (const engine::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "No sprite renderer to copy sorting layer from");
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::test
