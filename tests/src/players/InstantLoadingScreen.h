#pragma once

#include <memory>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "src/navigation/ILoadingScreen.h"

namespace VeskUtils::Video::test {

// A loading screen that covers the display one frame after it is asked to, and goes as soon as
// the scene under it has loaded; or, while `holdCovering` is set, stays covering for good.
class InstantLoadingScreen final : public Interface::Navigation::ILoadingScreen {
public:
    static inline bool holdCovering = false;

    Interface::Navigation::FadeDoneDelegate& FadeDone() override { return fadeDone_; }
    void startFadeIn() override {
        sceneObject().dontDestroyOnLoad();
        startRoutine(coverNextFrame());
    }
    void startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) override {
        startRoutine(uncoverAfter(std::move(op)));
    }
    void ShowLoadingText() override {}
    float getDuration() const override { return 0; }
    void forceVisible(bool) override {}
    void CleanupTweens() override {}

private:
    engine::Routine coverNextFrame() {
        co_yield nullptr;
        if (!holdCovering) {
            fadeDone_(*this, FADED_IN);
        }
    }
    engine::Routine uncoverAfter(std::shared_ptr<engine::SceneLoadOperation> op) {
        co_yield op;
        co_yield nullptr;
        fadeDone_(*this, FADED_OUT);
        sceneObject().destroy();
    }

    Interface::Navigation::FadeDoneDelegate fadeDone_;
};

}  // namespace VeskUtils::Video::test
