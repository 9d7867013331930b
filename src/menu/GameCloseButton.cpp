/*
 * Takes the player out of a game when the control is clicked or Escape is pressed. Both ways meet
 * in the virtual doExit, so a subclass changes the destination by overriding that one method. The
 * normal way out moves the chapter's current index back and then dispatches a navigation event to
 * the chapter map.
 */
#include "src/menu/GameCloseButton.h"

#include "engine/input/Input.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/ControlHandler.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

using Events::NavigationEventParams;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionType;
using Navigation::Navigator;

void GameCloseButton::describe(engine::Fields<GameCloseButton>& fields) {
    // As a scene field, canExit can start out false, and the button then ignores clicks and Escape
    // until something sets it.
    fields.field("canExit", &GameCloseButton::canExit);
}

void GameCloseButton::start() {
    VeskUtils::Events::attachControlHandler(
        sceneObject(), *this, [this](auto target, VeskUtils::Events::MouseEventType type) {
            handleCloseGame(std::move(target), type);
        });
}

void GameCloseButton::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) {
        doExit();
    }
}

void GameCloseButton::handleCloseGame(engine::Ref<engine::SceneObject>,
                                      VeskUtils::Events::MouseEventType type) {
    if (type == VeskUtils::Events::MouseEventType::CLICK) {
        doExit();
    }
}

void GameCloseButton::doExit() {
    if (!canExit || Navigator::getInstance().isLoading()) {
        return;
    }
    // Cleared only once a request is accepted: one made during a load returns above and leaves the
    // exit open for a later try.
    canExit = false;
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) {
        // A game started on its own has no chapter map to go back to.
        Common::Logging::VESKLogger::LogWarning(
            std::string("No chapter is chosen; closing the game for the main menu."));
        Navigator::getInstance().LoadLevel("Interface");
        return;
    }
    // Back past the markers to the game's own action, never before the first.
    chapter->currentIndex = std::max(0, chapter->currentIndex - 1);
    // With the index at 5 and NONE actions at 4 and 3, it goes 5, 4, 3 and stops at 2. At index 0
    // the loop doesn't run, even if that action is NONE.
    while (chapter->currentIndex > 0 &&
           chapter->getActionAt(chapter->currentIndex)->type == ActionType::NONE) {
        --chapter->currentIndex;
    }
    // The index must be settled before this event goes out, because the event itself names only
    // the target type and carries an empty string.
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              Events::NavigationTargetType::CAPITOL, ""));
}

}  // namespace VeskUtils::Interface
