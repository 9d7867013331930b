/*
 * Plays the spoken ending of the game named in GameSettings::Game and wires two buttons to Replay
 * and Continue. start attaches the handlers and turns pointer events on before it narrates, so the
 * buttons do not depend on the narration. Both handlers use up the same one-shot flag, so the
 * first click on either decides.
 */
#include "src/menu/Outro.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "src/config/GameSettings.h"
#include "src/gametoolkit/ClickHandler.h"
#include "src/input/MouseEventProccessor.h"
#include "src/menu/Narration.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

void Outro::describe(engine::Fields<Outro>& f) {
    f.field("_continuaButton", &Outro::_continuaButton)
        .field("_replayButton", &Outro::_replayButton);
}

void Outro::start() {
    if (_continuaButton) {
        GameUtil::addClickHandler(*_continuaButton, *this, [this](auto&) { Continue(); });
    }
    if (_replayButton) {
        GameUtil::addClickHandler(*_replayButton, *this, [this](auto&) { Replay(); });
    }
    // The game switched pointer events off when it ended.
    VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(true);
    narrate();
}

void Outro::narrate() {
    try {
        const auto [chapter, game] = GameSettings::GetIntsFromString(GameSettings::Game);
        // Chapter 2 and game 5 give "Sounds/Outros/c2o5".
        _soundClip =
            playNarration("Sounds/Outros/c" + std::to_string(chapter) + "o" + std::to_string(game));
    } catch (const engine::FormatError&) {
        // A game name that cannot be read as numbers costs only the narration; the outro itself
        // goes on.
        engine::Console::error("Failed to load audio clip from Resources.");
    }
}

void Outro::Replay() {
    // Reads and clears the flag in one step, so a double click cannot load the level twice.
    if (!std::exchange(_canClick, false)) {
        return;
    }
    Navigation::Navigator::getInstance().LoadLevel(GameSettings::Game);
}

void Outro::Continue() {
    if (!std::exchange(_canClick, false)) {
        return;
    }
    // Inside a chapter the game is its current action: the chapter goes on after it.
    if (auto* chapter = InterfacePlayList::ActionList::currentChapter()) {
        chapter->ProccessAction(true);
        return;
    }
    Navigation::Navigator::getInstance().LoadLevel("Interface");
}

}  // namespace VeskUtils::Interface
