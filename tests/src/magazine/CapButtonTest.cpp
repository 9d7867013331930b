/*
 * Checks which chapter or movie a menu button leads to, judging by the object's name. Most tests
 * build one button in the "Menu" scene, click it, and then read the shared playlists, the pending
 * movie configuration and the navigation events gathered in `started`. The last test clicks the
 * buttons of the "Interface" scene instead. Buttons count chapters from one and the playlists from
 * zero, so "cap1" must open index 0.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "src/magazine/CapButton.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationTargetType.h"
#include "tests/src/magazine/ChapterMapFixture.h"

namespace VeskUtils::Interface::test {
namespace {

using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using InterfacePlayList::ActionSubType;
using InterfacePlayList::ActionType;

// Three actions, so a test can set the position to 2, the last one, and see a click bring it back
// to 0.
const Actions kChapter = {{ActionType::MOVIE, "cap1part1", ActionSubType::PART},
                          {ActionType::GAME, "cap1game1", ActionSubType::NONE},
                          {ActionType::MOVIE, "cap1part2", ActionSubType::PART}};

// A stand-in main menu holding one sprite button of that name.
class CapButtonTest : public ChapterMapTest {
protected:
    CapButtonTest() {
        setChapters({kChapter, kChapter});
        load("Menu");
    }

    // The 2 by 2 collider lies around the object's position, which is the point click() aims at.
    // One frame is stepped so that the new components have started before a click arrives.
    CapButton& button(const std::string& name) {
        auto& object = engine::SceneObject::create(name);
        object.addComponent<engine::SpriteRenderer>().setSortingLayerName("foreground1");
        object.addComponent<engine::BoxCollider2D>().setSize({2, 2});
        auto& added = object.addComponent<CapButton>();
        driver.step();
        return added;
    }
};

TEST_F(CapButtonTest, AChapterButtonOpensItsChapterFromTheStartOfItsPlaylist) {
    for (const int chapter : {0, 1}) {
        load("Menu");
        // Events pile up in `started` across scene loads, so it is emptied for the count of
        // exactly one below to belong to this pass.
        started.clear();
        // Starting from the last action means the 0 expected afterwards can only come from the
        // click.
        ActionList::chapters[chapter]->currentIndex = 2;
        const std::string name = "cap" + std::to_string(chapter + 1);
        button(name);
        click(name);
        EXPECT_EQ(ActionList::currentChapterIndex, chapter) << name;
        EXPECT_EQ(ActionList::chapters[chapter]->currentIndex, 0) << name;
        ASSERT_EQ(started.size(), 1u) << name;
        EXPECT_EQ(started[0].targetType, NavigationTargetType::CAPITOL);
        ASSERT_TRUE(reaches("Interface_Capitol")) << name;
        driver.step(2);
        EXPECT_TRUE(object("Capitol" + std::to_string(chapter + 1)).activeSelf()) << name;
    }
}

TEST_F(CapButtonTest, AButtonForAChapterTheProductLacksGoesNowhere) {
    // With two chapters set, "cap3" lies one past the end, "cap0" would come to index -1, and
    // "capX" has no number at all.
    for (const char* name : {"cap3", "cap0", "capX"}) {
        button(name);
        click(name);
        EXPECT_TRUE(console.contains(std::string("No chapter for the button ") + name));
    }
    // Still the value the fixture's constructor set, so the failed clicks did not touch the chosen
    // chapter.
    EXPECT_EQ(ActionList::currentChapterIndex, -1);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(activeScene(), "Menu");
}

TEST_F(CapButtonTest, TheIntroButtonPlaysTheIntroductionAndReturnsToTheMenu) {
    struct Case {
        bool offline;
        Video::MovieType type;
    };
    for (const Case c :
         {Case{false, Video::MovieType::NORMAL}, Case{true, Video::MovieType::STREAMING_ASSETS}}) {
        load("Menu");
        started.clear();
        // This flag is static and outlives the test; the fixture's constructor sets it back to
        // false for the next one.
        CapButton::isIntroOffline = c.offline;
        button("intro");
        click("intro");
        const auto config = Video::MovieConfig::Consume();
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->targetMovie, "intro.mp4");
        EXPECT_EQ(config->targetScene, "Interface");
        EXPECT_EQ(config->prevScene, "Interface");
        EXPECT_EQ(config->type, c.type);
        EXPECT_TRUE(config->skipable);
        EXPECT_TRUE(config->useLoadingScreen);
        EXPECT_FALSE(config->showControlUI);
        EXPECT_FALSE(config->showRestartAndContinue);
        EXPECT_FALSE(config->useActionListForNavigation);
        EXPECT_FALSE(config->hideBackButton);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].targetType, NavigationTargetType::MOVIE);
        EXPECT_TRUE(reaches("VideoPlayer"));
    }
}

TEST_F(CapButtonTest, AButtonWithoutSpritesOpensThroughItsUiButton) {
    auto& object = engine::SceneObject::create("cap2");
    auto& uiButton = object.addComponent<engine::Button>();
    object.addComponent<CapButton>();
    driver.step();
    // There is no sprite or collider to hit here, so the handler is called directly. The step
    // before it gives CapButton its first frame, in which to connect itself to the UI button.
    uiButton.onClick();
    EXPECT_EQ(ActionList::currentChapterIndex, 1);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].targetType, NavigationTargetType::CAPITOL);
}

TEST_F(CapButtonTest, TheMainMenuButtonsLeadToTheChaptersAndTheIntroduction) {
    struct Case {
        const char* button;
        const char* scene;
        int chapter;
    };
    for (const Case c : {Case{"cap1", "Interface_Capitol", 0}, Case{"cap2", "Interface_Capitol", 1},
                         Case{"intro", "VideoPlayer", -1}}) {
        // Reset on each pass, so the -1 expected for "intro" shows that this button chooses no
        // chapter, rather than leaving the one from "cap2".
        ActionList::currentChapterIndex = -1;
        for (const auto& chapter : ActionList::chapters) {
            chapter->currentIndex = 2;
        }
        load("Interface");
        click(c.button);
        EXPECT_TRUE(reaches(c.scene)) << c.button;
        EXPECT_EQ(ActionList::currentChapterIndex, c.chapter) << c.button;
        if (c.chapter >= 0) {
            EXPECT_EQ(ActionList::chapters[c.chapter]->currentIndex, 0) << c.button;
        }
    }
}

}  // namespace
}  // namespace VeskUtils::Interface::test
