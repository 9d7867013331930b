#include "launcher/SceneTrace.h"

#include <time.h>

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace vesk {
namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

SceneTrace::SceneTrace(engine::Runtime& runtime) : runtime_(runtime) {
    token_ =
        runtime_.scenes().sceneLoaded.add([this](engine::Scene& scene) { loaded_ = scene.name(); });
}

SceneTrace::~SceneTrace() {
    runtime_.scenes().sceneLoaded.remove(token_);
}

void SceneTrace::frameDone() {
    if (!drawing_.empty()) {
        std::printf("vesk: scene \"%s\" drawn at clock %.6f s, game time %.3f s\n",
                    drawing_.c_str(), monotonicSeconds(), runtime_.time().time);
        std::fflush(stdout);
    }
    drawing_ = std::move(loaded_);
    loaded_.clear();
}

}  // namespace vesk
