/*
 * Shows the picture and plays the narration of the chosen intro, then loads the scene named by
 * GameSettings::Game. The end of the narration, the skip button and the back button all lead to
 * leaveFor, where _canClick lets only the first of them through.
 */
#include "src/menu/Intro.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "src/config/GameSettings.h"
#include "src/gametoolkit/ClickHandler.h"
#include "src/menu/Narration.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

void Intro::describe(engine::Fields<Intro>& f) {
    f.field("_introImageSequence", &Intro::_introImageSequence)
        .field("_skipButton", &Intro::_skipButton)
        .field("_backButton", &Intro::_backButton);
}

void Intro::start() {
    // A malformed intro name costs only the picture: the error is logged, and the narration and
    // the buttons are still set up.
    try {
        const auto [chapter, intro] = GameSettings::ParseIntro();
        showPicture(chapter, intro);
    } catch (const engine::FormatError& error) {
        engine::Console::error(std::string("No intro picture: ") + error.what());
    }
    _soundClip = playNarration("Sounds/Intros/" + GameSettings::Intro);
    // Without a clip nothing moves on by itself, and the scene waits for skip or back.
    if (_soundClip) {
        _soundClip->SoundComplete.add([self = engine::Ref<Intro>(this)](Sound::AudibleSound&) {
            if (self) {
                self->Skip();
            }
        });
    }
    if (_skipButton) {
        GameUtil::addClickHandler(*_skipButton, *this, [this](auto&) { Skip(); });
    }
    if (_backButton) {
        GameUtil::addClickHandler(*_backButton, *this, [this](auto&) { DoBack(); });
    }
}

void Intro::showPicture(int chapter, int intro) {
    if (!_introImageSequence) {
        return;
    }
    // Chapters and intros count from 1 and children from 0, so chapter 2 with intro 3 shows child
    // 1 and, inside it, picture 2.
    _introImageSequence->setCurrentChildIndex(chapter - 1);
    const auto child = _introImageSequence->CurrentChild();
    auto* pictures = child ? child->getComponent<Visual::ObjectSequence>() : nullptr;
    if (!pictures) {
        engine::Console::error(
            "ObjectSequence component not found on _introImageSequence.CurrentChild.");
        return;
    }
    pictures->setCurrentChildIndex(intro - 1);
}

void Intro::Skip() {
    leaveFor(GameSettings::Game);
}

void Intro::DoBack() {
    leaveFor("Interface");
}

void Intro::leaveFor(const std::string& scene) {
    // The exchange reads and clears the flag in one step, before the narration is stopped. If
    // stopping it raised SoundComplete, the resulting Skip would return here and not start a
    // second load.
    if (!std::exchange(_canClick, false)) {
        return;
    }
    stopNarration();
    Navigation::Navigator::getInstance().LoadLevel(scene);
}

}  // namespace VeskUtils::Interface
