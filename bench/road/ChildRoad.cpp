/*
 * Drives the product frame by frame on a headless driver inside the current process, and measures
 * the peak memory of such a run in a forked one. start loads the first scene without stepping a
 * frame; reach, runFor and tap then advance the game through step, the first two by way of
 * runUntil. Durations are in game time, which moves with the frames and not with the wall clock.
 */
#include "bench/road/ChildRoad.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/WebRequestSystem.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/app/AndroidInit.h"
#include "src/common/ProductSettings.h"
#include "src/navigation/Navigator.h"

namespace vesk::bench {
namespace {

constexpr int kMostFrames = 100000;
// After a load, the loading screen fades out before the scene takes taps.
constexpr double kSettleSeconds = 1.5;

}  // namespace

ChildRoad::ChildRoad(const std::filesystem::path& folder) {
    // The paths and the command line are set before the product's own calls below, so that
    // whatever those read or write already falls under the given folder.
    engine::Paths::setContent(VESK_CONTENT);
    engine::Paths::setPersistentData(folder / "data");
    engine::Paths::setDocuments(folder / "documents");
    engine::Paths::setApplicationData(folder / "appdata");
    engine::CommandLine::set({"disable_connectivity"});
    VeskUtils::ProductSettings::get();
    registerComponentTypes();
    VeskUtils::Interface::AndroidInit::DisableAnalytcs();
    driver_ = std::make_unique<engine::HeadlessDriver>();
}

void ChildRoad::start() {
    const auto launch = engine::readJsonFile(engine::Paths::settings() / "launch.json");
    driver_->loadScene(launch.at("firstScene").get<std::string>());
}

// While a web request is out (a video's extraction) the virtual clock waits for its answer, as the
// real one would pass only milliseconds: on a busy machine game time would otherwise run ahead.
void ChildRoad::step() {
    auto* web = driver_->runtime().findSystem<engine::WebRequestSystem>();
    if (web && web->inFlight() > 0) {
        // The result is not looked at: the frame is stepped even if a request is still out after
        // the wait.
        web->waitForCompletion(std::chrono::seconds(10));
    }
    driver_->step();
}

bool ChildRoad::runUntil(const std::function<bool()>& condition) {
    // The condition is tested before each frame, so one that already holds costs no step. It is
    // asked once more after the loop, to tell success from running out of frames, so it must give
    // the same answer twice in a row.
    for (int frame = 0; frame < kMostFrames && !condition(); ++frame) {
        step();
    }
    return condition();
}

bool ChildRoad::reach(const std::string& scene) {
    auto& navigator = VeskUtils::Interface::Navigation::Navigator::getInstance();
    if (!runUntil([&] {
            return driver_->runtime().scenes().activeScene().name() == scene &&
                   !navigator.isLoading();
        })) {
        return false;
    }
    runFor(kSettleSeconds);
    // Frames went by while settling, so the scene may have changed again; the name is checked a
    // second time.
    return driver_->runtime().scenes().activeScene().name() == scene;
}

void ChildRoad::tap(const std::string& path) {
    engine::SceneObject* target = driver_->runtime().scenes().activeScene().find(path);
    if (!target) {
        throw std::runtime_error("no object " + path);
    }
    const auto* rect = target->getComponent<engine::RectTransform>();
    // Interface objects are tapped at the centre of their screen rectangle, others at their world
    // position.
    const engine::ScriptPoint at = rect
                                       ? engine::ScriptPoint(rect->screenRect().center())
                                       : engine::ScriptPoint::world(target->transform().position());
    driver_->input().next().click(at, 1);
    // One frame for the press and one for the release.
    step();
    step();
}

bool ChildRoad::playsVideo(const std::string& path) {
    engine::SceneObject* found = driver_->runtime().scenes().activeScene().find(path);
    const auto* player = found ? found->getComponent<engine::VideoPlayer>() : nullptr;
    return player && player->isPlaying();
}

void ChildRoad::runFor(double seconds) {
    // At game time 12 with 1.5 seconds asked for, frames run until the time is at least 13.5, or
    // until runUntil's frame limit.
    const double until = engine::Time::time() + seconds;
    runUntil([&] { return engine::Time::time() >= until; });
}

long peakKilobytesOf(const std::function<bool()>& road) {
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("cannot fork");
    }
    if (child == 0) {
        bool arrived = false;
        try {
            arrived = road();
        } catch (const std::exception&) {
        }
        // _exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be written out twice.
        _exit(arrived ? 0 : 1);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // A child ended by a signal has no exit code, so WIFEXITED is asked first; it too gives -1.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
}

}  // namespace vesk::bench
