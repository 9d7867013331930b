/*
 * Checks how the reader turns pages on a small hand-built object tree, without scene files.
 * Requests come from typed text, sprite controls, a UI button or direct calls, and end on the
 * spread that holds the wanted number. The text of the page field takes part in this: it shows the
 * left page of the spread, and stepping forward starts from the number it holds. Pages, chapters
 * and controls are set up before start(), as the reader initialises itself in the first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "src/input/MouseEventSystem.h"
#include "src/magazine/VirtualRevista.h"
#include "tests/support/ConsoleCapture.h"

namespace VeskUtils::Interface::VirtualRevista {
namespace {

using VeskUtils::Events::MouseEventType;

// A reader over spreads [0,1] ... [38,39] without images, chapters starting at 4, 12 and 20,
// with sprite controls for pages and chapters and a UI button for the next chapter as well.
class VirtualRevistaTest : public ::testing::Test {
protected:
    VirtualRevistaTest() {
        auto& host = engine::SceneObject::create("Reader");
        field = &host.createChild("Field").addComponent<engine::InputField>();
        reader = &host.addComponent<VirtualRevista>();
        // Twenty spreads with left pages 0 to 38, so the index of a spread is its left page
        // divided by two. Expectations below rely on this.
        for (int left = 0; left < 40; left += 2) {
            reader->pages.push_back(spread({left, left + 1}));
        }
        reader->pageNumberField = field;
        reader->chapterPageNumbers = {4, 12, 20};
        next = control("Next");
        nextChapter = control("NextChapter");
        prevChapter = control("PrevChapter");
        reader->nextBtn = {next};
        reader->prevBtn = {control("Prev")};
        reader->nextChapterBtns = {nextChapter};
        reader->prevChapterBtns = {prevChapter};
        reader->hasContent = false;
        holder = &engine::SceneObject::create("Detail");
        // Starts hidden, so that a test can tell when the detail view opens.
        holder->setActive(false);
        reader->detailViewHolder = holder;
    }

    static PageDefinition spread(std::vector<std::int32_t> numbers) {
        PageDefinition page;
        page.pageNumbers = std::move(numbers);
        return page;
    }

    engine::SceneObject* control(const std::string& name) {
        auto& object = engine::SceneObject::create(name);
        object.addComponent<engine::BoxCollider2D>();
        return &object;
    }

    // Runs the first frame. Changes to the reader's setup belong before this call.
    void start() { driver.step(); }

    // Needs a MouseEventSystem on the object, which control() does not add itself, so tests call
    // start() before clicking.
    void click(engine::SceneObject& object) {
        object.getComponent<VeskUtils::Events::MouseEventSystem>()->dispatchMouse(
            MouseEventType::CLICK);
    }

    int page() { return reader->CurrentPageNumber(); }

    vesk::test::ConsoleCapture console;
    engine::HeadlessDriver driver;
    engine::InputField* field = nullptr;
    VirtualRevista* reader = nullptr;
    engine::SceneObject* next = nullptr;
    engine::SceneObject* nextChapter = nullptr;
    engine::SceneObject* prevChapter = nullptr;
    engine::SceneObject* holder = nullptr;
};

TEST_F(VirtualRevistaTest, StartsOnTheFirstSpreadWithItsBounds) {
    start();
    EXPECT_EQ(reader->minPageNumber(), 0);
    // The bound is the left page of the last spread, 38, although that spread also holds page 39.
    EXPECT_EQ(reader->maxPageNumber(), 38);
    EXPECT_EQ(reader->currentDefinitionIndex(), 0);
    EXPECT_EQ(field->text(), "0");
    EXPECT_TRUE(console.contains("Loading:0"));
}

TEST_F(VirtualRevistaTest, TypedPagesLoadTheLeftPageOfTheirSpread) {
    start();
    struct Case {
        std::string typed;
        int page;
    };
    // Odd numbers fall back to the left page, so 7 gives 6 and 39 gives 38. Numbers outside the
    // range go to the nearer end: 100 gives 38 and -5 gives 0. Text that is no number as a whole,
    // such as "12abc", goes to the first page, but blanks around a number are accepted. Twenty
    // nines fit no 64-bit integer and are treated like text, whereas 2147483647 is still read and
    // limited to 38.
    const std::vector<Case> cases = {{"7", 6},          {"100", 38},  {"abc", 0},
                                     {"-5", 0},         {"12abc", 0}, {"", 0},
                                     {" 13 ", 12},      {"39", 38},   {"99999999999999999999", 0},
                                     {"2147483647", 38}};
    for (const Case& c : cases) {
        // Moves away from both ends first, so that landing on 0 or 38 is the effect of the typed
        // text.
        reader->LoadPage(20);
        field->setText(c.typed);
        reader->InputFieldEndEdit(c.typed);
        EXPECT_EQ(field->text(), std::to_string(c.page)) << c.typed;
        EXPECT_EQ(reader->currentDefinitionIndex(), c.page / 2) << c.typed;
    }
}

// Unlike typed text, a direct request is not limited to the range: it returns false and leaves
// both the spread and the field alone.
TEST_F(VirtualRevistaTest, PageNumbersNoSpreadHoldsChangeNothing) {
    start();
    reader->LoadPage(6);
    EXPECT_FALSE(reader->LoadPage(40));
    EXPECT_FALSE(reader->LoadPage(-1));
    EXPECT_EQ(reader->currentDefinitionIndex(), 3);
    EXPECT_EQ(field->text(), "6");
}

TEST_F(VirtualRevistaTest, NextAndPreviousStepBySpreadsAndStopAtTheEnds) {
    start();
    click(*next);
    EXPECT_EQ(page(), 2);
    reader->LoadPage(38);
    reader->GoNext();
    EXPECT_EQ(page(), 38);
    EXPECT_EQ(reader->currentDefinitionIndex(), 19);
    reader->LoadPage(0);
    reader->GoPrev();
    EXPECT_EQ(page(), 0);
    // The largest number a field can hold does not wrap round to the first page.
    field->setText("9223372036854775807");
    // This is the largest signed 64-bit value, so adding a step of 2 to it unchecked would
    // overflow.
    reader->GoNext();
    EXPECT_EQ(page(), 38);
    field->setText("abc");
    // Without a number in the field there is nothing to step from, and the text stays as typed.
    reader->GoNext();
    EXPECT_EQ(field->text(), "abc");
}

// The jump looks for the closest start strictly beyond the current page, so from 12 it goes to 20
// or 4, never to 12 itself. With no such chapter the page stays, as for 20 forwards and 0
// backwards.
TEST_F(VirtualRevistaTest, ChapterJumpsGoToTheNearestChapterStart) {
    start();
    struct Case {
        int from;
        int direction;
        int to;
    };
    const std::vector<Case> cases = {{12, 1, 20}, {12, -1, 4}, {20, 1, 20}, {0, -1, 0},
                                     {0, 1, 4},   {6, 1, 12},  {38, -1, 20}};
    for (const Case& c : cases) {
        reader->LoadPage(c.from);
        reader->GoChapter(c.direction);
        EXPECT_EQ(page(), c.to) << c.from << " " << c.direction;
    }
    // The last case left the reader on 20, so one chapter back is 12.
    click(*prevChapter);
    EXPECT_EQ(page(), 12);
}

TEST_F(VirtualRevistaTest, AChapterDirectionOtherThanOneStepIsRefused) {
    start();
    for (const int direction : {0, 2, -2}) {
        try {
            reader->GoChapter(direction);
            // Reached only if the call did not throw. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << direction;
        } catch (const engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Valid values for direction are -1 and 1!");
        }
    }
}

TEST_F(VirtualRevistaTest, WithoutChapterPagesTheChapterControlsAreHidden) {
    reader->chapterPageNumbers.clear();
    start();
    EXPECT_FALSE(nextChapter->activeSelf());
    EXPECT_FALSE(prevChapter->activeSelf());
}

TEST_F(VirtualRevistaTest, WhileTheDetailViewIsOpenOnlyUiChapterControlsTurnAndCloseItFirst) {
    auto& uiNext = engine::SceneObject::create("UiNextChapter").addComponent<engine::Button>();
    // Added before start() along with the sprite controls, so the reader finds it when it
    // initialises.
    reader->nextChapterBtns.push_back(&uiNext.sceneObject());
    std::vector<bool> detail;
    reader->DetailedViewEnabled.add([&](bool open) { detail.push_back(open); });
    start();
    reader->LoadPage(12);
    const auto texture = engine::Texture::create(4, 4);
    const auto image = engine::Sprite::create(*texture);
    reader->ShowDetails(image.get());
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(reader->canNavigate);

    // A sprite control, a direct call and a sprite chapter control all try to turn the page; while
    // canNavigate is false, none may.
    click(*next);
    reader->GoPrev();
    click(*nextChapter);
    EXPECT_EQ(page(), 12);

    uiNext.onClick();
    EXPECT_EQ(page(), 20);
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_TRUE(reader->canNavigate);
    // One opening and one closing notice: the chapter jump must not report the closing twice.
    EXPECT_EQ(detail, (std::vector<bool>{true, false}));
}

// A listener added before the start runs once during it; one added afterwards would otherwise wait
// for an event that has already passed.
TEST_F(VirtualRevistaTest, ALateInitialisedListenerIsCalledAtOnce) {
    int early = 0;
    reader->AddInitialized([&] { ++early; });
    start();
    EXPECT_EQ(early, 1);
    int late = 0;
    reader->AddInitialized([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(VirtualRevistaTest, UnblockingThePreviewWaitsForTheEndOfTheFrame) {
    start();
    // Blocking takes effect at once, but releasing is put off, so the flag still reads true until
    // a frame has run.
    reader->setBlockPreview(true);
    reader->setBlockPreview(false);
    EXPECT_TRUE(reader->BlockPreview());
    driver.step();
    EXPECT_FALSE(reader->BlockPreview());
    // Blocking again before the frame ends wins over the pending release.
    reader->setBlockPreview(true);
    reader->setBlockPreview(false);
    reader->setBlockPreview(true);
    driver.step();
    EXPECT_TRUE(reader->BlockPreview());
}

TEST_F(VirtualRevistaTest, ALastSpreadOfOnePageIsTheLargestPageAndHasTwoRegions) {
    reader->pages.push_back(spread({40}));
    start();
    // Here the last spread starts at 40, so 45 is limited to 40, which is on index 20.
    EXPECT_EQ(reader->maxPageNumber(), 40);
    field->setText("45");
    reader->InputFieldEndEdit("45");
    EXPECT_EQ(reader->currentDefinitionIndex(), 20);
    ASSERT_TRUE(reader->currentPage()->detailSprites);
    EXPECT_EQ(reader->currentPage()->detailSprites->size(), 2u);
    for (std::size_t region = 0; region < VirtualRevista::kRegionCount; ++region) {
        // Each region index has to give an empty reference, whether or not it falls within the two
        // slots of this spread.
        EXPECT_FALSE(reader->regionDetail(region)) << region;
    }
}

// Each entry point must cope with an empty page list, and initialisation never completes, so the
// listener is not called.
TEST_F(VirtualRevistaTest, WithoutPagesTheReaderSaysSoAndStaysInert) {
    reader->pages.clear();
    int initialised = 0;
    reader->AddInitialized([&] { ++initialised; });
    start();
    EXPECT_TRUE(console.contains("The magazine has no pages: the reader stays inert"));
    EXPECT_FALSE(reader->LoadPage(0));
    reader->GoNext();
    reader->GoChapter(1);
    reader->InputFieldEndEdit("4");
    EXPECT_EQ(initialised, 0);
    EXPECT_FALSE(reader->isInitialized());
}

}  // namespace
}  // namespace VeskUtils::Interface::VirtualRevista
