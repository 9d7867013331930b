#pragma once

#include <memory>
#include <vector>

#include "src/navigation/IElement.h"
#include "src/navigation/InterfaceAction.h"

namespace VeskUtils::Interface::InterfacePlayList {

// The playlist of one chapter, and the registry of every chapter's playlist. Processing an
// action plays its video or loads its game; a finished chapter returns to the main menu.
class ActionList {
public:
    explicit ActionList(std::vector<InterfaceAction> actions) : actions(std::move(actions)) {}

    // -1 until a chapter is chosen.
    static int currentChapterIndex;
    static std::vector<std::unique_ptr<ActionList>> chapters;

    // Null when the index names no chapter.
    static ActionList* currentChapter();
    static int AddCapitol(std::vector<InterfaceAction> elements);

    InterfaceAction& CurrentAction();
    bool NextAction();
    InterfaceAction* getActionAt(int index);
    InterfaceAction& getActionFromElement(const CapitolInterface::IElement& element);
    void setCurrentActionFromElement(const CapitolInterface::IElement& element);
    void ProccessAction(bool advanceBeforeProccess);
    void Proccess(InterfaceAction& action);
    void Reset() { currentIndex = 0; }

    int currentIndex = 0;
    std::vector<InterfaceAction> actions;

private:
    int indexOfElement(const CapitolInterface::IElement& element);
};

}  // namespace VeskUtils::Interface::InterfacePlayList
