/*
 * Runs the chapter map on top of the shared playlist in ActionList. At start it activates the
 * current chapter's object, collects its elements and moves the selection to the one that fits the
 * playlist's action. Clicks change the selection, and play writes it back to the playlist before
 * running it. Mouse input arrives through listen, which ties a scene object's events to a member
 * function.
 */
#include "src/magazine/CapitolInterface.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/FieldCodec.h"
#include "src/input/MouseEventSystem.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface::CapitolInterface {

using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::InterfaceAction;
using VeskUtils::Events::MouseEventType;

namespace {

bool nonVisual(const InterfaceAction& action) {
    return action.subType == ActionSubType::NON_VISUAL;
}

}  // namespace

// The element lists are left out because start fills them from the chapter object.
void CapitolInterface::describe(engine::Fields<CapitolInterface>& fields) {
    fields.field("backButton", &CapitolInterface::backButton)
        .field("indicator", &CapitolInterface::indicator)
        .field("playButton", &CapitolInterface::playButton)
        .field("capitols", &CapitolInterface::capitols)
        .field("skipNoneVisual", &CapitolInterface::skipNoneVisual)
        .field("capitolInterfaceSounds", &CapitolInterface::capitolInterfaceSounds);
}

// The chapter object is activated before its elements are collected: collectElements sees only
// children that already carry an Element, and CapButtonResolver adds those in awake.
void CapitolInterface::start() {
    const int index = ActionList::currentChapterIndex;
    if (index >= 0 && index < static_cast<int>(capitols.size()) && capitols[index]) {
        capitols[index]->setActive(true);
        collectElements(*capitols[index]);
        SelectActive();
    } else {
        // Reported counting from 1, so index 0 reads as chapter 1. The buttons are still wired
        // below, which leaves a way back to the main menu.
        Common::Logging::VESKLogger::LogError("No chapter object for chapter " +
                                              std::to_string(index + 1));
    }
    if (backButton) {
        listen(*backButton, &CapitolInterface::handleGoBack, false);
    }
    if (playButton) {
        listen(*playButton, &CapitolInterface::handlePlay, false);
    }
}

void CapitolInterface::update() {
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) {
        goBack();
    }
}

// Children without an Element, such as decoration, are passed over. Games and lessons go to
// separate lists, while _currentCapitolElements keeps both in child order.
void CapitolInterface::collectElements(engine::SceneObject& chapterObject) {
    for (const auto& child : chapterObject.children()) {
        Element* element = child->getComponent<Element>();
        if (!element) {
            continue;
        }
        (element->type == CapElementType::GAME ? gameElements : lessonElements).push_back(element);
        listen(*child, &CapitolInterface::doElementClick, true);
        _currentCapitolElements.push_back(element);
    }
}

void CapitolInterface::listen(engine::SceneObject& object,
                              void (CapitolInterface::*handler)(engine::Ref<engine::SceneObject>,
                                                                MouseEventType),
                              bool doubleClick) {
    auto& events = object.getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
    // The flag is only ever switched on here, so listening again without double click does not
    // take it from an object that already has it.
    events.hasDoubleClick = events.hasDoubleClick || doubleClick;
    // Calling through the member pointer respects virtual functions, so a derived class that
    // overrides handlePlay or doElementClick receives these events.
    events.MouseEvent.add([self = engine::Ref<CapitolInterface>(this), handler](
                              engine::Ref<engine::SceneObject> target, MouseEventType type) {
        if (self) {
            ((*self).*handler)(std::move(target), type);
        }
    });
}

// A playlist that has run past its end still shows its last action: with 5 actions and
// currentIndex 5, min(5, 4) asks for index 4. Only if that lookup gives null is the index before
// the current one tried.
InterfaceAction* CapitolInterface::actionToShow(ActionList& chapter) {
    const int last = static_cast<int>(chapter.actions.size()) - 1;
    if (InterfaceAction* current = chapter.getActionAt(std::min(chapter.currentIndex, last))) {
        return current;
    }
    return chapter.getActionAt(chapter.currentIndex - 1);
}

// With no chapter or no action to show, the first lesson is selected, or nothing when the chapter
// has no lessons.
void CapitolInterface::SelectActive() {
    ActionList* chapter = ActionList::currentChapter();
    InterfaceAction* action = chapter ? actionToShow(*chapter) : nullptr;
    if (!action) {
        setActiveELement(lessonElements.empty() ? nullptr : lessonElements.front().get());
        return;
    }
    if (skipNoneVisual) {
        // Markers without a picture are passed over to the next action that has one.
        while (nonVisual(*action)) {
            // This moves the playlist itself, not just the view. When no further action exists,
            // the selection is left as it was.
            if (!chapter->NextAction()) {
                return;
            }
            action = &chapter->CurrentAction();
        }
    }
    if (Element* element = firstMatching(*action)) {
        setActiveELement(element);
    }
}

// Lessons are searched before games, so a lesson wins if both would match. A name that cannot be
// parsed gives null, and SelectActive then keeps the selection it had.
Element* CapitolInterface::firstMatching(InterfaceAction& action) const {
    const auto parsed = action.parseName();
    if (!parsed) {
        return nullptr;
    }
    for (const auto* elements : {&lessonElements, &gameElements}) {
        for (const auto& element : *elements) {
            if (element && element->isSameElementMetadata(parsed.get())) {
                return element.get();
            }
        }
    }
    return nullptr;
}

// Null clears the selection, which makes play do nothing, but leaves the indicator where it
// stands. Without an indicator the selection still works.
void CapitolInterface::setActiveELement(Element* element) {
    _activeElement = element;
    if (!element || !indicator) {
        return;
    }
    indicator->transform().setPosition(element->transform().position());
    indicator->UpdateIndicator(*element);
}

// A single click only selects. A double click also selects, then plays at once, so it does not
// depend on an earlier click having chosen the element.
void CapitolInterface::doElementClick(engine::Ref<engine::SceneObject> target,
                                      MouseEventType type) {
    if (type != MouseEventType::CLICK && type != MouseEventType::DOUBLE_CLICK) {
        return;
    }
    if (target) {
        setActiveELement(target->getComponent<Element>());
    }
    if (type == MouseEventType::DOUBLE_CLICK) {
        // Passed on as CLICK because handlePlay ignores every other event type.
        handlePlay(target, MouseEventType::CLICK);
    }
}

void CapitolInterface::handlePlay(engine::Ref<engine::SceneObject>, MouseEventType type) {
    ActionList* chapter = ActionList::currentChapter();
    if (type != MouseEventType::CLICK || !chapter || !_activeElement) {
        return;
    }
    // The playlist must be moved to the selected element first; otherwise ProccessAction would run
    // whatever action it stood on before.
    chapter->setCurrentActionFromElement(*_activeElement);
    chapter->ProccessAction(false);
}

void CapitolInterface::handleGoBack(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type == MouseEventType::CLICK) {
        goBack();
    }
}

void CapitolInterface::goBack() {
    Navigation::Navigator::getInstance().LoadLevel("Interface");
}

}  // namespace VeskUtils::Interface::CapitolInterface
