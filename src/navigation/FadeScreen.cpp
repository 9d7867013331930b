/*
 * Fades a black sprite in and out over a scene. CreateFadeScreen builds the inactive object;
 * FadeIn and FadeOut ask canStartFade, go through startTransition and finish in a tween handler
 * that sets the end state and raises FadeEvent. FadeInOut chains the two in a routine.
 * currentState keeps fades from overlapping, and _killed ends the use of the screen for good.
 */
#include "src/navigation/FadeScreen.h"

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Visual::FadeScreen {

using Common::Logging::VESKLogger;

// Defined here because the header only declares Texture and Sprite, and unique_ptr needs the
// complete types to delete them.
FadeScreen::~FadeScreen() = default;

FadeScreen& FadeScreen::CreateFadeScreen(FadeState initialState, const std::string& layerName) {
    auto& screen = engine::SceneObject::create(kObjectName).addComponent<FadeScreen>();
    // initialise reads both fields, so they have to be set before it.
    screen.layerName = layerName;
    screen.currentState = initialState;
    screen.initialise();
    return screen;
}

void FadeScreen::initialise() {
    texture_ = engine::Texture::create(1, 1, engine::Color::black());
    sprite_ = engine::Sprite::create(*texture_, {0, 0, 1, 1});
    sRenderer = &sceneObject().addComponent<engine::SpriteRenderer>();
    sRenderer->setSprite(*sprite_);
    sRenderer->setSortingLayerName(layerName);
    // 35.52 x 20 world units: more than any screen of the game area.
    transform().setLocalScale({3552, 2000, 1});
    sceneObject().setActive(false);
    sRenderer->setColor(currentState == FadeState::INVISIBLE ? transparent
                                                             : engine::Color::black());
}

bool FadeScreen::canStartFade() const {
    if (_killed) {
        VESKLogger::LogWarning(
            "Fade screen instance cannot be re-used after kill! Method call will be ignored!");
        return false;
    }
    if (currentState == FadeState::IN_TRANSITION) {
        VESKLogger::LogWarning(
            "Cannot start new fade operation because one is already in progress!");
        return false;
    }
    return true;
}

void FadeScreen::startTransition(engine::Color from) {
    // The colour is set before the object is shown, and the state before the event, so listeners
    // already see IN_TRANSITION.
    sRenderer->setColor(from);
    sceneObject().setActive(true);
    currentState = FadeState::IN_TRANSITION;
    FadeEvent(*this, FadeState::IN_TRANSITION);
}

void FadeScreen::FadeIn(float speed) {
    if (!canStartFade()) {
        return;
    }
    startTransition(transparent);
    engine::Tweens::color(*sRenderer, engine::Color::black(), speed)
        .setEase(engine::Ease::Linear)
        .onComplete([this] {
            currentState = FadeState::VISIBLE;
            FadeEvent(*this, FadeState::VISIBLE);
        });
}

void FadeScreen::FadeOut(float speed) {
    if (!canStartFade()) {
        return;
    }
    startTransition(engine::Color::black());
    engine::Tweens::color(*sRenderer, transparent, speed)
        .setEase(engine::Ease::Linear)
        .onComplete([this] {
            currentState = FadeState::INVISIBLE;
            // Switched off before the event: the other way round, a fade started by a listener
            // would be hidden again.
            sceneObject().setActive(false);
            FadeEvent(*this, FadeState::INVISIBLE);
        });
}

void FadeScreen::FadeInOut(float speed, float delay) {
    if (!canStartFade()) {
        return;
    }
    sRenderer->setColor(transparent);
    sceneObject().setActive(true);
    startRoutine(fadeInOut(speed, delay));
}

engine::Routine FadeScreen::fadeInOut(float speed, float delay) {
    if (!_killed) {
        FadeIn(speed);
    }
    // FadeIn returns at once, so the wait covers its length too: speed 0.5 and delay 2 give 2.5
    // seconds. The extra wait for the end of the frame gives the fade's handler time to run, since
    // FadeOut is refused while IN_TRANSITION.
    co_yield engine::wait::seconds(delay + speed);
    co_yield engine::wait::endOfFrame();
    if (!_killed) {
        FadeOut(speed);
    }
}

void FadeScreen::KillFade(FadeState stateAfterKill, bool triggerEvent) {
    if (stateAfterKill == FadeState::IN_TRANSITION) {
        throw engine::ArgumentError("Invalid state for kill!");
    }
    // Comes first because completing the fade runs its handler, which writes currentState; the
    // lines below then set the final value.
    engine::Tweens::kill(*sRenderer, true);
    sRenderer->setColor(stateAfterKill == FadeState::VISIBLE ? engine::Color::black()
                                                             : transparent);
    currentState = stateAfterKill;
    // Set before the event, so a listener can't start another fade.
    _killed = true;
    if (triggerEvent) {
        FadeEvent(*this, stateAfterKill);
    }
}

}  // namespace VeskUtils::Visual::FadeScreen
