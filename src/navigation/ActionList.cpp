/*
 * Holds the playlists of the chapters and carries out their actions. AddCapitol adds a list, and
 * currentChapterIndex says which one is in use; the list's own currentIndex marks the place in it,
 * moved by NextAction, by a map element or by ProccessAction. ProccessAction returns to the
 * Interface level when the list has run out and otherwise hands an action to Proccess, which
 * starts a game or sets up a movie.
 */
#include "src/navigation/ActionList.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface::InterfacePlayList {

using Common::Logging::VESKLogger;
using Events::NavigationEventParams;
using Events::NavigationEventSystem;
using Events::NavigationTargetType;

int ActionList::currentChapterIndex = -1;
// Each list sits behind its own pointer, so one obtained from currentChapter stays valid when
// chapters are added.
std::vector<std::unique_ptr<ActionList>> ActionList::chapters;

namespace {

void startNavigation(NavigationTargetType targetType, const std::string& target) {
    NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START, targetType, target));
}

bool inVideoPlayerScene() {
    const std::string& scene = engine::Runtime::current().scenes().activeScene().name();
    return scene == "VideoPlayer" || scene == "AndroidVideoPlayer";
}

}  // namespace

ActionList* ActionList::currentChapter() {
    if (currentChapterIndex < 0 || currentChapterIndex >= static_cast<int>(chapters.size())) {
        return nullptr;
    }
    return chapters[static_cast<std::size_t>(currentChapterIndex)].get();
}

int ActionList::AddCapitol(std::vector<InterfaceAction> elements) {
    chapters.push_back(std::make_unique<ActionList>(std::move(elements)));
    return static_cast<int>(chapters.size()) - 1;
}

InterfaceAction& ActionList::CurrentAction() {
    if (actions.empty()) {
        throw engine::InvalidOperationError("The chapter has no actions.");
    }
    // An index past the end gives the last action: 5 in a list of three becomes 2.
    const int last = static_cast<int>(actions.size()) - 1;
    return actions[static_cast<std::size_t>(std::min(currentIndex, last))];
}

bool ActionList::NextAction() {
    if (currentIndex + 1 < static_cast<int>(actions.size())) {
        ++currentIndex;
        return true;
    }
    return false;
}

InterfaceAction* ActionList::getActionAt(int index) {
    if (index < 0 || index >= static_cast<int>(actions.size())) {
        return nullptr;
    }
    return &actions[static_cast<std::size_t>(index)];
}

// The first match wins, and actions whose name yields no element are skipped. Without a match it
// throws, which leaves currentIndex unchanged in setCurrentActionFromElement.
int ActionList::indexOfElement(const CapitolInterface::IElement& element) {
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto parsed = actions[i].parseName();
        if (parsed && parsed->isSameElementMetadata(&element)) {
            return static_cast<int>(i);
        }
    }
    throw engine::InvalidOperationError("Could not find action with same definition as element!");
}

InterfaceAction& ActionList::getActionFromElement(const CapitolInterface::IElement& element) {
    return actions[static_cast<std::size_t>(indexOfElement(element))];
}

void ActionList::setCurrentActionFromElement(const CapitolInterface::IElement& element) {
    currentIndex = indexOfElement(element);
}

void ActionList::ProccessAction(bool advanceBeforeProccess) {
    VESKLogger::Log(std::string("Action list processing called!"));
    if (advanceBeforeProccess) {
        ++currentIndex;
    }
    if (currentIndex >= static_cast<int>(actions.size())) {
        // Brings the index back from the end to the last action that isn't NONE, stopping at 0 at
        // the latest. With four actions of which the last is NONE, it goes from 4 to 3 to 2.
        currentIndex = static_cast<int>(actions.size()) - 1;
        while (currentIndex > 0 &&
               actions[static_cast<std::size_t>(currentIndex)].type == ActionType::NONE) {
            --currentIndex;
        }
        Navigation::Navigator::getInstance().LoadLevel("Interface");
        return;
    }
    InterfaceAction& current = CurrentAction();
    if (current.type != ActionType::NONE) {
        Proccess(current);
    }
}

// Types other than GAME and JUMPER are treated as movies here, so the caller must hold NONE back,
// as ProccessAction does.
void ActionList::Proccess(InterfaceAction& action) {
    VESKLogger::Log("Processing:" + action.ToString());
    if (action.type == ActionType::GAME || action.type == ActionType::JUMPER) {
        startNavigation(action.subType == ActionSubType::GAME_DIFICULTY
                            ? NavigationTargetType::GAME_DIFICULTY
                            : NavigationTargetType::GAME,
                        action.target);
        return;
    }
    // The navigation event below carries no movie name, so the config has to be made first. In a
    // video player scene the config alone is made and no event is sent.
    Video::MovieConfig::Create(action.target + ".mp4", "", "", true, true,
                               action.subType == ActionSubType::PART, false, true,
                               Video::MovieType::NORMAL, false);
    if (!inVideoPlayerScene()) {
        startNavigation(NavigationTargetType::MOVIE, "");
    }
}

}  // namespace VeskUtils::Interface::InterfacePlayList
