#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "src/navigation/FadeState.h"

namespace engine {
class SpriteRenderer;
class Sprite;
class Texture;
}  // namespace engine

namespace VeskUtils::Visual::FadeScreen {

class FadeScreen;

using FadeDeleage = engine::Event<FadeScreen&, FadeState>;

// A full-screen black rectangle that darkens the display and lightens it again inside one scene,
// with a state event at each end. Once killed it ignores every further fade.
class FadeScreen final : public engine::Component {
public:
    static constexpr const char* kObjectName = "FadeScreen";

    // A new object "FadeScreen" drawn on the sorting layer; inactive until a fade starts.
    static FadeScreen& CreateFadeScreen(FadeState initialState, const std::string& layerName);

    // Darken over `speed` seconds.
    void FadeIn(float speed);
    // Lighten over `speed` seconds; the object is inactive afterwards.
    void FadeOut(float speed);
    // Darken, stay dark for `delay` seconds, lighten.
    void FadeInOut(float speed, float delay);
    // Ends the running fade (completing it) and fixes the state; stateAfterKill may not be
    // IN_TRANSITION.
    void KillFade(FadeState stateAfterKill, bool triggerEvent);

    FadeState CurrentState() const noexcept { return currentState; }
    bool Killed() const noexcept { return _killed; }
    engine::SpriteRenderer& renderer() const { return *sRenderer; }

    FadeDeleage FadeEvent;

    ~FadeScreen() override;

private:
    void initialise();
    // Both guards of a fade request; false, with a warning, when the request is ignored.
    bool canStartFade() const;
    void startTransition(engine::Color from);
    engine::Routine fadeInOut(float speed, float delay);

    FadeState currentState = FadeState::INVISIBLE;
    engine::Ref<engine::SpriteRenderer> sRenderer;
    std::string layerName;
    engine::Color transparent = engine::Color::clear();
    bool _killed = false;
    std::unique_ptr<engine::Texture> texture_;
    std::unique_ptr<engine::Sprite> sprite_;
};

}  // namespace VeskUtils::Visual::FadeScreen
