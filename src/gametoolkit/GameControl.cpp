/*
 * Wires the two buttons of an outro to going on and playing again. Going on is announced as a
 * navigation event, while a restart works out a scene name and loads it directly. The two static
 * indices are shared by all instances and take precedence over the game recorded in the settings.
 */
#include "src/gametoolkit/GameControl.h"

#include "engine/core/Console.h"
#include "src/config/GameSettings.h"
#include "src/gametoolkit/ClickHandler.h"
#include "src/gametoolkit/DefaultSceneNameHandler.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

int GameControl::lastOutroGameIndex = 0;
int GameControl::lastOutroCapIndex = 0;

void GameControl::describe(engine::Fields<GameControl>& f) {
    f.field("continueButton", &GameControl::continueButton)
        .field("restartButton", &GameControl::restartButton);
}

void GameControl::awake() {
    // Either button may be absent; its action is then simply not wired.
    if (continueButton) {
        GameUtil::addClickHandler(*continueButton, *this, [this](auto&) { Continue(); });
    }
    if (restartButton) {
        GameUtil::addClickHandler(*restartButton, *this, [this](auto&) { Restart(); });
    }
}

void GameControl::Continue() {
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        Events::NavigationEventParams(Events::NavigationEventParams::EventType::START,
                                      Events::NavigationTargetType::CAPITOL, ""));
}

void GameControl::Restart() {
    std::string game = GameSettings::Game;
    // Both indices must be positive to count: 2 and 3 give "cap2game3", but 2 and 0 keep the
    // recorded game.
    if (lastOutroCapIndex > 0 && lastOutroGameIndex > 0) {
        game =
            Scorekeeping::DefaultSceneNameHandler().contruct(lastOutroCapIndex, lastOutroGameIndex);
    }
    if (game.empty()) {
        engine::Console::warning("No game to restart: none was played.");
        return;
    }
    Navigation::Navigator::getInstance().LoadLevel(game);
}

}  // namespace VeskUtils::Interface
