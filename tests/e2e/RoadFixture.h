#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "src/navigation/ILoadingScreen.h"
#include "tests/support/ConsoleCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/app/GatedProbes.h"

namespace VeskUtils::Interface::test {

// The product as `vesk --headless` runs it: its content, its first scene, every component type,
// its own data folders; the internet check answers on loopback when the test lets it. What a
// user would notice of each scene change is written down as it happens: scenes coming, the
// loading screen's fade reports and the navigation complete events.
class RoadTest : public ::testing::Test {
public:
    static std::filesystem::path productContent();

protected:
    RoadTest() : RoadTest(productContent()) {}
    // The road through another content folder: the product's with a test's own additions.
    explicit RoadTest(std::filesystem::path content);
    ~RoadTest() override;

    // The engine's pre-scene routine, then the first scene of content/settings/launch.json. Unless
    // `firstRun` is set, the introduction counts as played, as on every run after the first.
    void start();
    // From the start to the main menu after the logo.
    void reachMainMenu();

    // Steps until the condition holds. While a web request is out (the extraction of a video)
    // the virtual clock waits for its answer, as the real one would pass only milliseconds:
    // otherwise time limits of the scenes run out in virtual seconds before it can arrive.
    bool runUntil(const std::function<bool()>& condition, int maxFrames = 100000);
    void runFor(double seconds);
    bool reaches(const std::string& scene);
    // One frame.
    void step();

    // A press and, a frame later, a release at the screen point of an object of the active
    // scene: a world object through the main camera, a UI element at its centre.
    void tap(const std::string& path);
    engine::SceneObject& object(const std::string& path) const;
    std::string activeScene() const;

    engine::SceneObject* loadingScreen() const;
    // The loading screen's opacity; without one, a failure and -1.
    float loadingScreenAlpha() const;
    static bool pointerCapture();
    // Whether the console lines appeared in this order.
    bool inOrder(const std::vector<std::string>& lines) const;
    // With VESK_SCREENSHOT_DIR set, the last frame is drawn offscreen at 1280 x 720 and saved
    // there as road-<name>.png. Only these frames are drawn, so the road stays quick.
    void picture(const std::string& name);
    // What happened since the last call: "scene <name>", "faded in", "faded out",
    // "complete <target type> <target>".
    std::vector<std::string> takeTimeline();

    bool firstRun = false;
    vesk::test::TempDir data_;
    std::filesystem::path content_;
    // Early in, late out: the road starts and ends without the services of another run, and the
    // logger made anew writes into the road's own folders.
    struct ForgottenServices {
        ForgottenServices(const vesk::test::TempDir& data, const std::filesystem::path& content);
        ~ForgottenServices();
    } forgotten_{data_, content_};
    vesk::test::ConsoleCapture console_;
    GatedProbes probes_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
    std::vector<std::string> scenes_;

private:
    void watchLoadingScreen();

    std::vector<std::string> timeline_;
    std::unique_ptr<engine::OffscreenRenderer> offscreen_;
    int savedWidth_;
    int savedHeight_;
    engine::Ref<Navigation::ILoadingScreen> watched_;
};

}  // namespace VeskUtils::Interface::test
