#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::Navigation {

// Says when its scene has finished initialising, so that the loading screen stays up until then:
// the scene calls InitDone(), or a fixed delay passes, or a time limit runs out.
class SceneInitMonitor final : public engine::Component {
public:
    static void describe(engine::Fields<SceneInitMonitor>& f);

    // The monitor of the current scene; empty when it has none.
    static engine::Ref<SceneInitMonitor> Instance() { return instance; }

    bool IsInitDone() const noexcept { return _IsInitDone; }
    void setIsInitDone(bool done) noexcept { _IsInitDone = done; }
    void InitDone() noexcept { _IsInitDone = true; }
    void SetTimeout(float timeout);
    // Ends when the scene is ready, or when the limit (timeout, else Timeout; 0 = none) has run
    // out in real time.
    engine::Routine WaitForInitDone(float timeout);

    engine::Event<> TimedOut;
    // Seconds of game time after which the scene counts as ready; 0 = the scene says so itself.
    float FixedDelay = 0;
    // Seconds; 0 = no time limit. Exclusive with FixedDelay.
    float Timeout = 0;

protected:
    void awake() override;
    void onDestroy() override;

private:
    engine::Routine markDoneAfterDelay();

    static engine::Ref<SceneInitMonitor> instance;
    bool _IsInitDone = false;
};

}  // namespace VeskUtils::Interface::Navigation
