/*
 * Ties two buttons to the levels 0 and 1 and lets the first accepted click store its level and
 * move the current chapter on. The clicked flag is never reset here, so later clicks do nothing.
 */
#include "src/gametoolkit/DificultySelector.h"

#include "engine/core/Console.h"
#include "src/gametoolkit/ClickHandler.h"
#include "src/gametoolkit/DificultyLevel.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

void DificultySelector::describe(engine::Fields<DificultySelector>& f) {
    f.field("medieButton", &DificultySelector::medieButton)
        .field("mareButton", &DificultySelector::mareButton);
}

void DificultySelector::start() {
    const std::pair<engine::Ref<engine::SceneObject>, int> buttons[] = {{medieButton, 0},
                                                                        {mareButton, 1}};
    for (const auto& [button, difficulty] : buttons) {
        if (button) {
            // The level is copied into the lambda because the button table is gone once start()
            // returns.
            GameUtil::addClickHandler(
                *button, *this,
                [this, level = difficulty](engine::SceneObject&) { choose(level); });
        }
    }
}

void DificultySelector::choose(int difficulty) {
    if (clicked || Navigation::Navigator::getInstance().isLoading()) {
        return;
    }
    auto* chapter = InterfacePlayList::ActionList::currentChapter();
    // This return comes before clicked is set, so a later click can still count once a chapter
    // exists.
    if (!chapter) {
        engine::Console::warning("No chapter is chosen; the difficulty leads nowhere.");
        return;
    }
    clicked = true;
    // Stored before the chapter goes on, so that whatever it starts already finds the new level.
    DificultyLevel::SelectedDifficulty = difficulty;
    chapter->ProccessAction(true);
}

}  // namespace VeskUtils::Interface
