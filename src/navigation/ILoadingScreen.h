#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/SceneManager.h"

namespace VeskUtils::Interface::Navigation {

class ILoadingScreen;

// (screen, fade state): 1 once the screen fully covers the display, 0 once it has faded out and
// removed itself.
using FadeDoneDelegate = engine::Event<ILoadingScreen&, int>;

// What the navigator needs of the screen that covers a scene change.
class ILoadingScreen : public engine::Component {
public:
    static constexpr int FADED_IN = 1;
    static constexpr int FADED_OUT = 0;

    // Add and remove FadeDone listeners here.
    virtual FadeDoneDelegate& FadeDone() = 0;
    virtual void startFadeIn() = 0;
    // Fades out once the load has finished and the new scene reports itself ready.
    virtual void startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) = 0;
    virtual void ShowLoadingText() = 0;
    // Seconds of one fade.
    virtual float getDuration() const = 0;
    virtual void forceVisible(bool visible) = 0;
    virtual void CleanupTweens() = 0;
};

}  // namespace VeskUtils::Interface::Navigation
