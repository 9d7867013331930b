#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "src/data/ISettings.h"
#include "src/data/LessonResumeSwitch.h"
#include "src/data/MobileVideoPlaybackMode.h"
#include "src/ui/ILanguageTable.h"
#include "src/ui/InterfaceCanvasElement.h"
#include "src/ui/TextOptionsUI.h"

namespace VeskUtils::Interface::UI {

// The settings overlay: graphics quality, video playback mode, effects and voice volume, and the
// parent's switches for captions and lesson resume. Apply stores every choice and closes a moment
// later; Close stores nothing.
class SettingsCanvas final : public InterfaceCanvasElement {
public:
    static void describe(engine::Fields<SettingsCanvas>& f);

    engine::Ref<TextOptionsUI> QualityTextOption;
    engine::Ref<TextOptionsUI> VideoPlaybackModeOption;
    engine::Ref<engine::Button> CloseButton;
    engine::Ref<engine::Slider> MusicVolumeSlider;
    engine::Ref<engine::Slider> SFXVolumeSlider;
    engine::Ref<engine::Slider> VoiceVolumeSlider;
    engine::Ref<engine::Button> ApplyButton;
    engine::Ref<engine::Button> ResetProgressButton;
    std::string Version = "0.0.0";
    Data::ISettings* Settings = nullptr;
    bool InitDone = false;
    bool CreationRunGuard = false;
    // The product's own switches, choices "off" then "on", and their labels; any may be left out.
    engine::Ref<TextOptionsUI> CaptionsOption;
    engine::Ref<TextOptionsUI> ResumeLessonsOption;
    engine::Ref<engine::UiText> CaptionsLabel;
    engine::Ref<engine::UiText> ResumeLessonsLabel;

    static constexpr const char* kResumeLessonsSetting = Data::LessonResumeSwitch::kSettingName;

    // Seconds between Apply and the close it brings.
    static constexpr double kCloseDelay = 0.1;

    void Init();
    void Activate() override;
    // Hides the canvas and tells ElementClosed; nothing when it is not shown.
    void closeMe() override;
    void ApplySettings();
    // Progress is not reset in this product.
    void DoResetProgress() {}

    // The current language's name of a mode; another value fails naming "mode".
    static std::string MapPlayBackModeToString(Video::MobileVideoPlaybackMode mode);

    // Names the product's own switches and their choices in `language`; the run's language when
    // the canvas is created.
    void nameSwitches(const ILanguageTable& language);

protected:
    void awake() override;

private:
    void create();
    engine::Routine closeLater();

    bool shown_ = false;
};

}  // namespace VeskUtils::Interface::UI
