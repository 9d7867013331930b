/*
 * Polls for the caption on each update: currentCaption asks the voice layer, show puts the result
 * on the label and toggles what is visible, and fitPanel resizes the band when the text changes.
 * The setting lives in ProductSwitch and is mirrored in enabled_, which start reads and setEnabled
 * refreshes through current_, so a change takes effect without a restart.
 */
#include "src/ui/CaptionDisplay.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "src/data/ProductSwitch.h"
#include "src/sound/AudibleSound.h"
#include "src/sound/Captions.h"
#include "src/sound/SoundClip.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface::UI {

using Sound::SoundManager;

void CaptionDisplay::describe(engine::Fields<CaptionDisplay>& f) {
    f.field("label", &CaptionDisplay::label).field("panel", &CaptionDisplay::panel);
}

bool CaptionDisplay::enabled() {
    return Data::ProductSwitch::isOn(kSettingName, true);
}

void CaptionDisplay::setEnabled(bool on) {
    Data::ProductSwitch::set(kSettingName, on);
    if (current_) {
        current_->enabled_ = on;
    }
}

void CaptionDisplay::awake() {
    current_ = this;
}

void CaptionDisplay::onDestroy() {
    // Another instance may have taken the slot in its own awake; that registration must survive.
    if (current_.get() == this) {
        current_.reset();
    }
}

void CaptionDisplay::start() {
    enabled_ = enabled();
    show({});
}

void CaptionDisplay::update() {
    show(enabled_ ? currentCaption() : std::string());
}

// The latest voice sound that is playing and has a caption for its position.
std::string CaptionDisplay::currentCaption() {
    const auto manager = SoundManager::currentInstance();
    if (!manager) {
        return {};
    }
    const auto voice = manager->getAudibleSoundsByLayer(SoundManager::VOICE);
    for (auto it = voice.rbegin(); it != voice.rend(); ++it) {
        const auto& sound = *it;
        if (!sound->isPlaying()) {
            continue;
        }
        if (const auto& captions = sound->Sound()->captions()) {
            std::string text = captions->textAt(sound->Position());
            // A playing sound with no text at its position does not end the search, so an earlier
            // one can still supply the caption.
            if (!text.empty()) {
                return text;
            }
        }
    }
    return {};
}

void CaptionDisplay::show(const std::string& text) {
    if (!label) {
        return;
    }
    // Without a band, the label's own object is switched instead.
    engine::SceneObject& shown = panel ? *panel : label->sceneObject();
    shown.setActive(!text.empty());
    // show runs on each update, so text and size are touched only on a change.
    if (label->text() != text) {
        label->setText(text);
        fitPanel();
    }
}

// The band grows with the lines of the caption, so a short one does not sit in a tall box.
void CaptionDisplay::fitPanel() {
    auto* rect = panel ? panel->getComponent<engine::RectTransform>() : nullptr;
    if (!rect || label->text().empty()) {
        return;
    }
    const float lineHeight = label->style().fontSize * 1.25f;
    const float padding = label->style().fontSize * 0.5f;
    const auto lines = static_cast<float>(label->lineCount());
    // The width stays. At font size 20 a line takes 25 and the padding 10, so two lines give a
    // height of 60.
    rect->setSizeDelta({rect->sizeDelta().x, padding + lines * lineHeight});
}

// Returns a reference, hence the static empty string for the case where nothing is visible.
const std::string& CaptionDisplay::shownText() const {
    static const std::string none;
    return label && label->sceneObject().activeInHierarchy() ? label->text() : none;
}

}  // namespace VeskUtils::Interface::UI
