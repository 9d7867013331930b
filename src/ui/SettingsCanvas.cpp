/*
 * Runs the settings dialog: Activate fills the controls from what is in force, and Apply stores
 * them and closes the dialog after a short delay. Setup has two guarded steps, since awake or
 * Activate may come first: create wires the controls, and Init also fetches the settings object.
 * Quality, playback mode and volumes are stored through that object, while captions and lesson
 * resuming go through switches of their own. Controls missing from the scene are skipped.
 */
#include "src/ui/SettingsCanvas.h"

#include <optional>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/QualitySettings.h"
#include "src/data/LessonResumeSwitch.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventProccessor.h"
#include "src/ui/CaptionDisplay.h"
#include "src/ui/LanguageProvider.h"

namespace VeskUtils::Interface::UI {

namespace {

using Events::MouseEventProccessor;
using Video::MobileVideoPlaybackMode;

void wire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) {
        button->onClick.add(std::move(action));
    }
}

void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) {
        slider->setValue(value);
    }
}

// Index 0 is off and 1 is on, the order in which nameSwitches lists the choices.
void showSwitch(const engine::Ref<TextOptionsUI>& option, bool on) {
    if (option) {
        option->SetOptionWithoutEvent(on ? 1 : 0);
    }
}

// The switch's choice when it was changed in the dialog; nothing when it shows what is in force.
std::optional<bool> changedSwitch(const engine::Ref<TextOptionsUI>& option, bool inForce) {
    // With false in force, index 1 gives true and index 0 gives nothing; a switch missing from the
    // scene counts as unchanged.
    if (!option || (option->CurrentOptionIndex() == 1) == inForce) {
        return std::nullopt;
    }
    return !inForce;
}

void nameSwitch(const engine::Ref<engine::UiText>& label, const std::string& text) {
    if (label) {
        label->setText(text);
    }
}

// For a missing slider Apply gets the stored value back and so writes it unchanged.
float valueOf(const engine::Ref<engine::Slider>& slider, float otherwise) {
    return slider ? slider->value() : otherwise;
}

}  // namespace

void SettingsCanvas::describe(engine::Fields<SettingsCanvas>& f) {
    f.field("QualityTextOption", &SettingsCanvas::QualityTextOption)
        .field("VideoPlaybackModeOption", &SettingsCanvas::VideoPlaybackModeOption)
        .field("CloseButton", &SettingsCanvas::CloseButton)
        .field("MusicVolumeSlider", &SettingsCanvas::MusicVolumeSlider)
        .field("SFXVolumeSlider", &SettingsCanvas::SFXVolumeSlider)
        .field("VoiceVolumeSlider", &SettingsCanvas::VoiceVolumeSlider)
        .field("ApplyButton", &SettingsCanvas::ApplyButton)
        .field("ResetProgressButton", &SettingsCanvas::ResetProgressButton)
        .field("Version", &SettingsCanvas::Version)
        .field("CaptionsOption", &SettingsCanvas::CaptionsOption)
        .field("ResumeLessonsOption", &SettingsCanvas::ResumeLessonsOption)
        .field("CaptionsLabel", &SettingsCanvas::CaptionsLabel)
        .field("ResumeLessonsLabel", &SettingsCanvas::ResumeLessonsLabel);
}

void SettingsCanvas::awake() {
    create();
}

// Runs once, whether awake or Init gets here first. A second run would add every button listener
// again, and one press would then act twice.
void SettingsCanvas::create() {
    if (CreationRunGuard) {
        return;
    }
    CreationRunGuard = true;
    InterfaceCanvasElement::awake();
    if (QualityTextOption) {
        QualityTextOption->SetOptions(engine::QualitySettings::names());
    }
    wire(ResetProgressButton, [this] { DoResetProgress(); });
    wire(ApplyButton, [this] { ApplySettings(); });
    wire(CloseButton, [this] { closeMe(); });
    if (VideoPlaybackModeOption) {
        // The position in this list is the number Apply stores and Activate shows, so another
        // order would change the meaning of settings already stored.
        VideoPlaybackModeOption->SetOptions(
            {MapPlayBackModeToString(MobileVideoPlaybackMode::FROM_STREAMING_ASSETS),
             MapPlayBackModeToString(MobileVideoPlaybackMode::FROM_FILE_SYSTEM)});
    }
    nameSwitches(LanguageProvider::currentLanguage());
    if (ResetProgressButton) {
        ResetProgressButton->sceneObject().setActive(false);
    }
    // Hides the slider's parent, so that whatever else sits under it disappears as well; the
    // slider itself goes on holding its value.
    if (MusicVolumeSlider && MusicVolumeSlider->sceneObject().parent()) {
        MusicVolumeSlider->sceneObject().parent()->setActive(false);
    }
}

void SettingsCanvas::Init() {
    // Activate can come before awake, so the controls are made ready here; if awake has already
    // run, this does nothing.
    create();
    Settings = Data::SettingsFactory::Settings();
    InitDone = true;
}

void SettingsCanvas::Activate() {
    if (!InitDone) {
        Init();
    }
    MouseEventProccessor::Instance().setCaptureEvents(false);
    if (QualityTextOption) {
        // Shows the level the engine is running at, which may differ from the stored one that
        // Apply compares with.
        QualityTextOption->SetOptionWithoutEvent(engine::QualitySettings::currentLevel());
    }
    if (VideoPlaybackModeOption && VideoPlaybackModeOption->sceneObject().activeSelf()) {
        VideoPlaybackModeOption->setCurrentOptionIndex(Settings->MobileVideoPlaybackMode());
    }
    if (MusicVolumeSlider) {
        // Listeners are dropped and the value is set silently, so filling in the hidden slider
        // triggers nothing.
        MusicVolumeSlider->onValueChanged.clear();
        // Hidden from the child, yet Apply stores it: it must hold what is stored.
        MusicVolumeSlider->setValueWithoutNotify(Settings->backgroundVolume());
    }
    setSlider(SFXVolumeSlider, Settings->sfxVolume());
    setSlider(VoiceVolumeSlider, Settings->voiceVolume());
    showSwitch(CaptionsOption, CaptionDisplay::enabled());
    showSwitch(ResumeLessonsOption, Data::LessonResumeSwitch::isOn());
    MouseEventProccessor::Instance().setCaptureEvents(false);
    sceneObject().setActive(true);
    shown_ = true;
}

void SettingsCanvas::closeMe() {
    // A Close pressed in the moment between Apply and its close must not close twice.
    if (!shown_) {
        return;
    }
    // Cleared before the event goes out, so a listener that calls closeMe again returns at once.
    shown_ = false;
    sceneObject().setActive(false);
    dispatchClosed();
}

void SettingsCanvas::ApplySettings() {
    if (!InitDone) {
        Init();
    }
    // Compared with the stored level, not with the one first shown: if the engine runs at 2 while
    // 1 is stored, Apply stores 2 even when nobody touched the option.
    if (QualityTextOption && QualityTextOption->CurrentOptionIndex() != Settings->QualityLevel()) {
        Settings->setQualityLevel(QualityTextOption->CurrentOptionIndex());
        engine::QualitySettings::setLevel(QualityTextOption->CurrentOptionIndex());
    }
    if (VideoPlaybackModeOption) {
        Settings->setMobileVideoPlaybackMode(VideoPlaybackModeOption->CurrentOptionIndex());
    }
    Settings->setSfxVolume(valueOf(SFXVolumeSlider, Settings->sfxVolume()));
    Settings->setBackgroundVolume(valueOf(MusicVolumeSlider, Settings->backgroundVolume()));
    Settings->setVoiceVolume(valueOf(VoiceVolumeSlider, Settings->voiceVolume()));
    // Never set, a switch stays unset until a parent changes it.
    if (const auto on = changedSwitch(CaptionsOption, CaptionDisplay::enabled())) {
        CaptionDisplay::setEnabled(*on);
    }
    if (const auto on = changedSwitch(ResumeLessonsOption, Data::LessonResumeSwitch::isOn())) {
        Data::LessonResumeSwitch::set(*on);
    }
    // The dialog stays up during the delay, so Apply can be pressed again; the second routine then
    // finds shown_ false and does nothing.
    startRoutine(closeLater());
}

engine::Routine SettingsCanvas::closeLater() {
    co_yield engine::wait::seconds(kCloseDelay);
    closeMe();
}

std::string SettingsCanvas::MapPlayBackModeToString(MobileVideoPlaybackMode mode) {
    switch (mode) {
        case MobileVideoPlaybackMode::FROM_FILE_SYSTEM:
            return LanguageProvider::currentLanguage().getText("MOBILE_VIDEO_PLAYBACK_MODE_FILE");
        case MobileVideoPlaybackMode::FROM_STREAMING_ASSETS:
            return LanguageProvider::currentLanguage().getText(
                "MOBILE_VIDEO_PLAYBACK_MODE_STREAMING_ASSETS");
    }
    // Reached only by a value outside the two named modes, such as a number cast to the enum.
    throw engine::ArgumentOutOfRangeError("mode");
}

void SettingsCanvas::nameSwitches(const ILanguageTable& language) {
    // Off has to come first: showSwitch and changedSwitch take index 1 as on.
    const std::vector<std::string> choices = {language.getText("SETTINGS_SWITCH_OFF"),
                                              language.getText("SETTINGS_SWITCH_ON")};
    for (const auto& option : {CaptionsOption, ResumeLessonsOption}) {
        if (option) {
            option->SetOptions(choices);
        }
    }
    nameSwitch(CaptionsLabel, language.getText("SETTINGS_CAPTIONS"));
    nameSwitch(ResumeLessonsLabel, language.getText("SETTINGS_RESUME_LESSONS"));
}

}  // namespace VeskUtils::Interface::UI
