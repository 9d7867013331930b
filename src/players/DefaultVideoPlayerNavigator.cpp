#include "src/players/DefaultVideoPlayerNavigator.h"

#include "engine/core/Runtime.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Video {

namespace {

using Common::Logging::VESKLogger;
using Interface::Events::NavigationEventParams;
using Interface::Events::NavigationEventSystem;
using Interface::Events::NavigationTargetType;
using Interface::InterfacePlayList::ActionList;
using Interface::InterfacePlayList::ActionSubType;
using Interface::InterfacePlayList::ActionType;
using Interface::Navigation::Navigator;

constexpr const char* kMainMenu = "Interface";

// The chosen chapter. Without one the playlist cannot go on, so the main menu comes back.
ActionList* chapterOrMainMenu() {
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) {
        VESKLogger::LogWarning(std::string("No chapter is chosen; returning to the main menu."));
        Navigator::getInstance().LoadLevel(kMainMenu);
    }
    return chapter;
}

// A game's end-of-game video plays with the game still the chapter's current action.
bool isOutroOfCurrentGame(ActionList& chapter) {
    const auto& current = chapter.CurrentAction();
    return current.type == ActionType::GAME &&
           current.subType != ActionSubType::NONE_BLOCKING_OUTRO;
}

}  // namespace

void DefaultVideoPlayerNavigator::videoDone() {
    if (!usesPlaylist()) {
        loadScene(config ? config->targetScene : kMainMenu);
        return;
    }
    ActionList* chapter = chapterOrMainMenu();
    if (!chapter) {
        return;
    }
    // A game whose outro blocks waits for the user's choice of restart or continue.
    if (isOutroOfCurrentGame(*chapter)) {
        return;
    }
    chapter->ProccessAction(true);
}

void DefaultVideoPlayerNavigator::doSkip() {
    if (!usesPlaylist()) {
        Navigator::getInstance().LoadLevel(config ? config->targetScene : kMainMenu);
    } else if (ActionList* chapter = chapterOrMainMenu()) {
        chapter->ProccessAction(true);
    }
}

void DefaultVideoPlayerNavigator::goBack() {
    if (!usesPlaylist()) {
        loadScene(config ? config->prevScene : kMainMenu);
        return;
    }
    NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(NavigationEventParams(
        NavigationEventParams::EventType::START, NavigationTargetType::CAPITOL, ""));
}

void DefaultVideoPlayerNavigator::doContinue() {
    ActionList* chapter = usesPlaylist() ? ActionList::currentChapter() : nullptr;
    if (chapter && isOutroOfCurrentGame(*chapter)) {
        // The child chose to go on after the game's outro.
        chapter->ProccessAction(true);
        return;
    }
    videoDone();
}

void DefaultVideoPlayerNavigator::doRestart() {
    if (config && !config->prevScene.empty()) {
        Navigator::getInstance().LoadLevel(config->prevScene);
    } else if (ActionList* chapter = chapterOrMainMenu()) {
        // The game of an end-of-game video, or else the action before the video (usually its
        // game), runs again; there is none before the first.
        if (!isOutroOfCurrentGame(*chapter)) {
            chapter->currentIndex = std::max(0, chapter->currentIndex - 1);
        }
        chapter->ProccessAction(false);
    }
}

void DefaultVideoPlayerNavigator::loadScene(const std::string& levelName) {
    if (!config || config->useLoadingScreen) {
        Navigator::getInstance().LoadLevel(levelName);
        return;
    }
    VESKLogger::Log("Loading " + levelName + " " + config->ToString());
    engine::Runtime::current().scenes().loadSceneAsync(levelName);
}

}  // namespace VeskUtils::Video
