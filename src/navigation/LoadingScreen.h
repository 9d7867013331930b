#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/FieldCodec.h"
#include "src/navigation/ILoadingScreen.h"

namespace engine {
class Scene;
}  // namespace engine

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

namespace VeskUtils::Interface {

// Covers the display while the navigator changes scenes: its sprites (and text, when shown) fade
// in from transparent, it tells the navigator, and once the new scene has loaded and reports
// itself ready it fades out, tells the navigator and removes itself. Pointer input is off while
// it is up; it survives the scene change it covers.
class LoadingScreen final : public Navigation::ILoadingScreen {
public:
    static void describe(engine::Fields<LoadingScreen>& f);

    Navigation::FadeDoneDelegate& FadeDone() override { return fadeDone_; }
    void startFadeIn() override;
    void startFadeOut(std::shared_ptr<engine::SceneLoadOperation> op) override;
    void ShowLoadingText() override;
    float getDuration() const override { return duration; }
    // Shown at once without tweens; hidden at once for false.
    void forceVisible(bool visible) override;
    void CleanupTweens() override;

    // The loading text; null until ShowLoadingText().
    engine::TextMesh* textMesh() const { return _textMesh.get(); }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    void holdSceneInput(engine::Scene& scene);
    engine::Routine fadeOut(std::shared_ptr<engine::SceneLoadOperation> op);
    void fadeTo(engine::Color color);
    void fadeFinished(engine::Color color);
    // The background, the characters and the animated object's sprite, those present.
    std::vector<engine::SpriteRenderer*> sprites() const;
    engine::SpriteRenderer* animSprite() const;
    const engine::SpriteRenderer& sortingSource() const;

    float duration = 0.5f;
    engine::Ref<engine::SpriteRenderer> bg;
    std::vector<engine::Ref<engine::SpriteRenderer>> characters;
    engine::Ref<engine::SceneObject> animObject;
    engine::Ref<engine::TextMesh> _textMesh;
    Navigation::FadeDoneDelegate fadeDone_;
};

}  // namespace VeskUtils::Interface
