/*
 * Follows a scene's name through two stages: the listener puts it in loaded_, the next frameDone
 * moves it to drawing_, and the one after that prints it. A frame's length is the time between two
 * calls of frameDone, so the run loops call it once after each frame.
 */
#include "launcher/SceneTrace.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/video/VideoPlayer.h"
#include "src/navigation/ILoadingScreen.h"

namespace vesk {
namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Whether a component of type T on the object or below it passes the test.
template <typename T, typename Test>
bool anyBelow(const engine::SceneObject& object, const Test& test) {
    const std::vector<T*> found = object.getComponentsInChildren<T>(true);
    return std::any_of(found.begin(), found.end(), [&test](const T* c) { return test(*c); });
}

template <typename T, typename Test>
bool anyIn(const engine::Scene& scene, const Test& test) {
    const auto& roots = scene.rootObjects();
    return std::any_of(roots.begin(), roots.end(),
                       [&test](const auto& root) { return anyBelow<T>(*root, test); });
}

// A loading screen fades by tweening the colours of its sprites, and only then.
bool fading(const VeskUtils::Interface::Navigation::ILoadingScreen& screen) {
    return anyBelow<engine::SpriteRenderer>(screen.sceneObject(), [](const auto& sprite) {
        return engine::Tweens::isTweening(sprite);
    });
}

bool playing(const engine::VideoPlayer& player) {
    return player.isPlaying();
}

}  // namespace

SceneTrace::SceneTrace(engine::Runtime& runtime)
    : runtime_(runtime), frameBegan_(monotonicSeconds()) {
    // The listener holds this object's address, so the destructor has to remove it, and the
    // runtime must outlive the trace. If two scenes load before the next frameDone, the later name
    // replaces the earlier.
    token_ =
        runtime_.scenes().sceneLoaded.add([this](engine::Scene& scene) { loaded_ = scene.name(); });
}

SceneTrace::~SceneTrace() {
    runtime_.scenes().sceneLoaded.remove(token_);
}

void SceneTrace::frameDone() {
    const double now = monotonicSeconds();
    // Still the answer found as this frame began, so it is read before it is renewed below. With
    // calls at 10.00, 10.02 and 10.05 s and a fade found only at 10.02, 0.03 s is added.
    if (underWay_) {
        fadesAndVideos_ += now - frameBegan_;
    }
    if (!drawing_.empty()) {
        std::printf(
            "vesk: scene \"%s\" drawn at clock %.6f s, game time %.3f s, fades and videos "
            "%.3f s\n",
            drawing_.c_str(), now, runtime_.time().time, fadesAndVideos_);
        // Output to a pipe is buffered in blocks; without this a script would get the line late.
        std::fflush(stdout);
    }
    drawing_ = std::move(loaded_);
    // A moved-from string has no promised content, and a leftover name would be printed again.
    loaded_.clear();
    underWay_ = fadeOrVideoUnderWay();
    // The time taken on entry, not a new one, so printing and checking count towards the next
    // frame and no time is lost between frames.
    frameBegan_ = now;
}

bool SceneTrace::fadeOrVideoUnderWay() const {
    using VeskUtils::Interface::Navigation::ILoadingScreen;
    engine::SceneManager& scenes = runtime_.scenes();
    for (engine::Scene* scene : {&scenes.activeScene(), &scenes.persistentScene()}) {
        if (anyIn<ILoadingScreen>(*scene, fading) || anyIn<engine::VideoPlayer>(*scene, playing)) {
            return true;
        }
    }
    return false;
}

}  // namespace vesk
