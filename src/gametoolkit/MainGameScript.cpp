#include "src/gametoolkit/MainGameScript.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "src/gametoolkit/DefaultSceneNameHandler.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

namespace {

using Events::NavigationEventParams;
using InterfacePlayList::ActionList;

// The game number of the active scene; nothing when it is not a game's scene.
std::optional<int> gameNumber(const std::string& scene) {
    try {
        return Scorekeeping::DefaultSceneNameHandler().parse(scene)[1];
    } catch (const engine::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace

void MainGameScript::die(int state) {
    if (gameIsDead) {
        engine::Console::warning("Cannot call die more than 1 time!!!");
        return;
    }
    const std::string scene = engine::Runtime::current().scenes().activeScene().name();
    const std::optional<int> game = gameNumber(scene);
    if (!game || !ActionList::currentChapter()) {
        engine::Console::warning("Cannot end the game of " + scene +
                                 ": its outro needs a game scene of the chosen chapter.");
        return;
    }
    gameIsDead = true;
    Sound::SoundManager::getInstance()->StopAll();
    const std::string movie = "c" + std::to_string(ActionList::currentChapterIndex + 1) + "o" +
                              std::to_string(*game) + (state == 1 ? "g" : "b") + ".mp4";
    Video::MovieConfig::Create(movie, "Interface_Capitol", "", true, true, false, true, true,
                               Video::MovieType::NORMAL, false);
    // The playlist stays on this game: the player's restart replays it and its continue goes
    // on from it. Stepping it here as well would replace the outro's configuration.
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              Events::NavigationTargetType::MOVIE, ""));
}

}  // namespace VeskUtils::Interface
