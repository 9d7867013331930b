#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "src/data/ISettings.h"
#include "src/data/SettingsType.h"
#include "src/input/MouseEventType.h"
#include "src/magazine/CuprinsCanvas.h"
#include "src/ui/InterfaceCanvasElement.h"
#include "src/ui/MessageBox.h"

namespace VeskUtils::Interface {

// The main menu "Interface": the introduction on the first run, the settings and the table of
// contents as overlays (one at a time), the sound layers kept in step with the stored volumes.
class MainInterface final : public engine::Component {
public:
    static void describe(engine::Fields<MainInterface>& fields);

    bool hasIntro = true;
    engine::Ref<engine::SceneObject> cuprinsButton;
    engine::Ref<engine::SceneObject> settingsButton;
    engine::Ref<UI::InterfaceCanvasElement> settingsCanvas;
    engine::Ref<UI::MessageBox> messageBox;
    engine::Ref<UI::CuprinsCanvas> cuprinsCanvas;
    // A retired version badge, switched off with a warning.
    engine::Ref<engine::SceneObject> versionIndicator;
    // On a device, the introduction plays from the packaged files.
    bool introIsOffline = false;

    const engine::Ref<UI::InterfaceCanvasElement>& activeCanvas() const { return activeCanvas_; }

    // Plays the introduction video, once the navigator is free, and remembers that it played.
    void openIntro();
    // Runs the chosen chapter's current action; without a chosen chapter it only warns.
    void doAutoPlay(engine::Ref<engine::SceneObject> target,
                    VeskUtils::Events::MouseEventType type);
    void cuprinsClicked(engine::Ref<engine::SceneObject> target,
                        VeskUtils::Events::MouseEventType type);
    void settingsButtonClick(engine::Ref<engine::SceneObject> target,
                             VeskUtils::Events::MouseEventType type);
    void settingsChange(Data::SettingsType type);
    // The same three as calls a scene file binds to a UI element's click.
    void autoPlayClicked(engine::Ref<engine::SceneObject> target);
    void cuprinsButtonClicked(engine::Ref<engine::SceneObject> target);
    void settingsButtonClicked(engine::Ref<engine::SceneObject> target);
    void uiElementClosed(UI::InterfaceCanvasElement& element);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void show(UI::InterfaceCanvasElement& canvas);
    engine::Routine openIntroWhenIdle();
    engine::Routine afterClose();
    // Videos are never downloaded: with offline storage asked for, the child is told so.
    void showVideoCheckMessage();

    Data::ISettings* settings = nullptr;
    engine::Ref<UI::InterfaceCanvasElement> activeCanvas_;
};

}  // namespace VeskUtils::Interface
