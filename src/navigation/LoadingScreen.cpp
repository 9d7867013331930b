/*
 * Drives the cover shown during a scene change. Both fades run through fadeTo, which tweens the
 * sprites and the optional text and hands the end to fadeFinished; that raises FadeDone and, after
 * a fade-out, destroys the object. Before fading out, the routine waits for the load operation and
 * then for the new scene's init monitor. The static heldByOverlay flag is set when a scene loads
 * under the cover and cleared when the cover goes.
 */
#include "src/navigation/LoadingScreen.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventProccessor.h"
#include "src/navigation/LoadingScreenTextConfig.h"
#include "src/navigation/SceneInitMonitor.h"

namespace VeskUtils::Interface {

namespace {

constexpr engine::Color kShown = engine::Color::white();
constexpr engine::Color kHidden = engine::Color::white().withAlpha(0);

// Compares by squared distance with a small tolerance, not exactly. Hidden white differs from
// shown white by 1 in alpha, so the sum is 1, far above 1e-10.
bool isShown(engine::Color c) {
    const float dr = c.r - kShown.r, dg = c.g - kShown.g, db = c.b - kShown.b, da = c.a - kShown.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

bool offlineVideoStorage() {
    Data::ISettings* settings = Data::SettingsFactory::Settings();
    return settings && settings->OfflineVideoStorage();
}

void setPointerCapture(bool capture) {
    VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(capture);
}

}  // namespace

void LoadingScreen::describe(engine::Fields<LoadingScreen>& f) {
    f.field("duration", &LoadingScreen::duration)
        .field("bg", &LoadingScreen::bg)
        .field("characters", &LoadingScreen::characters)
        .field("animObject", &LoadingScreen::animObject);
}

void LoadingScreen::awake() {
    // The sprites start transparent so that the cover is not seen before a fade or forceVisible
    // shows it.
    for (engine::SpriteRenderer* sprite : sprites()) {
        sprite->setColor(kHidden);
    }
    sceneObject().dontDestroyOnLoad();
}

void LoadingScreen::update() {
    // In front of the camera whatever the scene does with it.
    if (const engine::Camera* camera = engine::Camera::main()) {
        const engine::Vector3 at = camera->transform().position();
        transform().setPosition({at.x, at.y, 0});
    }
}

void LoadingScreen::onDestroy() {
    engine::Runtime::current().scenes().sceneLoaded.remove(*this, &LoadingScreen::holdSceneInput);
    // Also releases the hold when the screen is destroyed without a fade-out, as the navigator
    // does with a forced screen; the flag is static and would otherwise stay set.
    VeskUtils::Events::MouseEventProccessor::heldByOverlay = false;
    CleanupTweens();
}

std::vector<engine::SpriteRenderer*> LoadingScreen::sprites() const {
    std::vector<engine::SpriteRenderer*> found;
    for (const auto& character : characters) {
        if (character) {
            found.push_back(character.get());
        }
    }
    if (engine::SpriteRenderer* anim = animSprite()) {
        found.push_back(anim);
    }
    if (bg) {
        found.push_back(bg.get());
    }
    return found;
}

engine::SpriteRenderer* LoadingScreen::animSprite() const {
    return animObject ? animObject->getComponent<engine::SpriteRenderer>() : nullptr;
}

void LoadingScreen::startFadeIn() {
    setPointerCapture(false);
    engine::Runtime::current().scenes().sceneLoaded.add(*this, &LoadingScreen::holdSceneInput);
    fadeTo(kShown);
}

void LoadingScreen::holdSceneInput(engine::Scene&) {
    // The new scene has a pointer processor of its own, taking taps from its first frame; none
    // may reach it while the screen is still up.
    VeskUtils::Events::MouseEventProccessor::heldByOverlay = true;
}

void LoadingScreen::startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) {
    startRoutine(fadeOut(std::move(op)));
}

engine::Routine LoadingScreen::fadeOut(std::shared_ptr<engine::SceneLoadOperation> op) {
    bool loaded = false;
    do {
        // The state is read before the yield, so one more frame ends after the load is seen as
        // done and before the monitor is looked up.
        loaded = op->isDone();
        co_yield engine::wait::endOfFrame();
    } while (!loaded);
    const engine::Ref<Navigation::SceneInitMonitor> monitor =
        Navigation::SceneInitMonitor::Instance();
    // A scene without a monitor is taken as ready at once.
    if (monitor && !monitor->IsInitDone()) {
        co_yield monitor->WaitForInitDone(0);
    }
    fadeTo(kHidden);
}

void LoadingScreen::fadeTo(engine::Color color) {
    const auto tween = [this](engine::Colored& target, engine::Color to) -> engine::Tween& {
        return engine::Tweens::color(target, to, duration).setEase(engine::Ease::Linear);
    };
    for (const auto& character : characters) {
        if (character) {
            tween(*character, color);
        }
    }
    if (_textMesh) {
        // The text fades by alpha alone, so it keeps its configured colour instead of turning
        // white.
        tween(*_textMesh, _textMesh->color().withAlpha(color.a));
    }
    if (engine::SpriteRenderer* anim = animSprite()) {
        tween(*anim, color);
    }
    // The background's tween is the fade: it ends it.
    if (bg) {
        tween(*bg, color).onComplete([this, color] { fadeFinished(color); });
    } else {
        // With no background the end is reported inside this very call, so a FadeDone listener has
        // to be attached before the fade is started.
        fadeFinished(color);
    }
}

void LoadingScreen::fadeFinished(engine::Color color) {
    if (isShown(color)) {
        fadeDone_(*this, FADED_IN);
        return;
    }
    // The main menu sets pointer capture itself.
    if (engine::Runtime::current().scenes().activeScene().name() != "Interface" &&
        !offlineVideoStorage()) {
        setPointerCapture(true);
    }
    VeskUtils::Events::MouseEventProccessor::heldByOverlay = false;
    // Listeners are called while the object still exists, since they receive it by reference;
    // destroying it comes last.
    fadeDone_(*this, FADED_OUT);
    sceneObject().destroy();
}

const engine::SpriteRenderer& LoadingScreen::sortingSource() const {
    if (bg) {
        return *bg;
    }
    if (const engine::SpriteRenderer* anim = animSprite()) {
        return *anim;
    }
    if (!characters.empty() && characters.front()) {
        return *characters.front();
    }
    throw engine::InvalidOperationError("No sprite renderer to copy sorting layer from");
}

void LoadingScreen::ShowLoadingText() {
    const LoadingScreenTextConfig config = LoadingScreenTextConfig::GetConfig();
    // Looked up before the child is created, so that the exception for a missing sprite leaves no
    // half-built text object behind.
    const engine::SpriteRenderer& layerSource = sortingSource();
    auto& text = sceneObject().createChild("LoadingText").addComponent<engine::TextMesh>();
    _textMesh = &text;
    text.setSortingLayerName(layerSource.sortingLayerName());
    text.setSortingOrder(config.SortingOrder);
    text.setAlignment(config.GetAlignment());
    // Starts with alpha 0 whatever the configuration says; a fade-in then raises it to the 1 of
    // the shown colour, so the configured alpha is not used.
    text.setColor(config.TextColor.withAlpha(0));
    text.setText(config.Text);
    text.setFontSize(static_cast<float>(config.FontSize));
    text.transform().setPosition(config.Position);
    text.setSize({config.Width, config.Height});
}

// Sets the colours directly and raises no FadeDone; unlike startFadeIn it neither touches pointer
// capture nor listens for scene loads.
void LoadingScreen::forceVisible(bool visible) {
    const engine::Color color = visible ? kShown : kHidden;
    for (engine::SpriteRenderer* sprite :
         sceneObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        sprite->setColor(color);
    }
    if (_textMesh) {
        _textMesh->setColor(visible ? kShown : _textMesh->color().withAlpha(0));
    }
}

void LoadingScreen::CleanupTweens() {
    engine::Console::log("Cleaning up tweens");
    // The completion callback of the background's tween holds a raw this, so the tweens have to
    // end before the object is gone.
    for (engine::SpriteRenderer* sprite : sprites()) {
        engine::Tweens::kill(*sprite);
    }
    if (_textMesh) {
        engine::Tweens::kill(*_textMesh);
    }
    if (animObject) {
        engine::Tweens::kill(*animObject);
    }
}

}  // namespace VeskUtils::Interface
