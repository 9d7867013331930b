/*
 * Checks how an action's type, target name and sub type are turned into the interface element it
 * stands for, and how actions are printed and copied. Parsing is table-driven: each row gives an
 * action and the element expected, or none.
 */
#include <gtest/gtest.h>

#include "src/navigation/CapitolList.h"
#include "src/navigation/InterfaceAction.h"
#include "src/navigation/VirtualElement.h"

namespace VeskUtils::Interface::InterfacePlayList {
namespace {

using CapitolInterface::CapElementType;

TEST(InterfaceAction, NameParserFindsTheElement) {
    struct Case {
        ActionType type;
        const char* target;
        ActionSubType subType;
        bool hasElement;
        CapElementType elementType;
        int id;
    };
    // The word part gives a LESSON and game gives a GAME, with the digits after it as the id, so
    // cap2part13 is lesson 13. Text after the digits, as in cap1game2intro, makes the id -1,
    // though the element is still found. Type NONE and sub type NON_VISUAL give no element
    // whatever the name, and the last two columns are then not checked.
    const Case cases[] = {
        {ActionType::MOVIE, "cap1part1", ActionSubType::PART, true, CapElementType::LESSON, 1},
        {ActionType::GAME, "cap1game1", ActionSubType::NONE, true, CapElementType::GAME, 1},
        {ActionType::MOVIE, "cap2part13", ActionSubType::PART, true, CapElementType::LESSON, 13},
        {ActionType::MOVIE, "cap1game2intro", ActionSubType::GAME_INTRO, true, CapElementType::GAME,
         -1},
        {ActionType::MOVIE, "cap1game2", ActionSubType::GAME_INTRO, true, CapElementType::GAME, 2},
        {ActionType::GAME, "cap3game4", ActionSubType::GAME_DIFICULTY, true, CapElementType::GAME,
         4},
        {ActionType::JUMPER, "cap1game7", ActionSubType::NONE, true, CapElementType::GAME, 7},
        {ActionType::NONE, "cap1part1", ActionSubType::PART, false, CapElementType::GAME, 0},
        {ActionType::MOVIE, "cap1part3", ActionSubType::NON_VISUAL, false, CapElementType::GAME, 0},
    };
    for (const Case& c : cases) {
        InterfaceAction action(c.type, c.target, c.subType);
        const auto element = action.parseName();
        ASSERT_EQ(element != nullptr, c.hasElement) << c.target;
        if (element) {
            EXPECT_EQ(element->getElementType(), c.elementType) << c.target;
            EXPECT_EQ(element->getElementID(), c.id) << c.target;
        }
    }
}

TEST(InterfaceAction, TextForm) {
    EXPECT_EQ(InterfaceAction(ActionType::MOVIE, "cap1part2", ActionSubType::PART).ToString(),
              "cap1part2 - MOVIE - PART");
}

TEST(CapitolList, CloneMakesNewActionsWithTheSameDefinition) {
    CapitolList list(2);
    list[0] = InterfaceAction(ActionType::MOVIE, "cap1part1", ActionSubType::PART);
    list[1] = InterfaceAction(ActionType::GAME, "cap1game1", ActionSubType::GAME_DIFICULTY);
    CapitolList copy = list.Clone();
    ASSERT_EQ(copy.Length(), 2);
    EXPECT_EQ(copy[1].ToString(), "cap1game1 - GAME - GAME_DIFICULTY");
    // Changing the copy and reading the original shows that the two lists do not share their
    // actions.
    copy[0].target = "changed";
    EXPECT_EQ(list[0].target, "cap1part1");
}

}  // namespace
}  // namespace VeskUtils::Interface::InterfacePlayList
