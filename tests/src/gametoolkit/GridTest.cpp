/*
 * Covers the parts of the grid that need no sample layout: the text form of GridPoint, uneven and
 * empty boards, refused sizes, and a grid given in the scene file. GridTest builds small boards in
 * code and lets GridRep read their hierarchy, while GivenGridTest loads a scene whose table is
 * already filled in. Bad input ends in an exception when a function is called directly, and in a
 * console message when the constructor component meets it during a step.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Template.h"
#include "src/gametoolkit/GridConstrucor.h"
#include "src/gametoolkit/GridPoint.h"
#include "src/gametoolkit/GridRep.h"
#include "tests/src/gametoolkit/SequenceFixture.h"
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

namespace VeskUtils::GameUtil::test {
namespace {

TEST(GridPoint, ReadsAndWritesItsRawText) {
    const GridPoint point = GridPoint::parseRaw("3,4");
    EXPECT_EQ(point, (GridPoint{3, 4}));
    EXPECT_EQ(point.ToString(true), "3,4");
    EXPECT_EQ(point.ToString(), "(3,4)");
    // Spaces around either number are ignored and a minus sign is accepted.
    EXPECT_EQ(GridPoint::parseRaw(" -2 , 7 "), (GridPoint{-2, 7}));
    EXPECT_EQ((GridPoint{1, 2} + GridPoint{3, 4}), (GridPoint{4, 6}));
    EXPECT_EQ((GridPoint{1, 2} - GridPoint{3, 4}), (GridPoint{-2, -2}));
    EXPECT_EQ((static_cast<engine::Vector2>(GridPoint{1, 2})), (engine::Vector2{1, 2}));
    EXPECT_EQ(std::optional<GridPoint>(), std::optional<GridPoint>());
    // An absent point is not the same as the point at zero.
    EXPECT_NE(std::optional<GridPoint>(), std::optional<GridPoint>(GridPoint::Zero()));
}

TEST(GridPoint, MalformedTextIsAFormatError) {
    // In turn: nothing at all, a missing second number in two forms, a missing first, a letter, a
    // third number, a wrong separator, a fraction, and a number too large for a 32-bit int.
    for (const char* raw : {"", "3", "3,", ",4", "a,4", "3,4,5", "3;4", "3.5,4", "99999999999,1"}) {
        EXPECT_THROW(GridPoint::parseRaw(raw), engine::FormatError) << '"' << raw << '"';
    }
}

class GridTest : public ToolkitSampleTest {
protected:
    // A board object whose rows hold the given numbers of cells.
    GridRep& boardOf(std::initializer_list<int> rowLengths) {
        engine::SceneObject& board = engine::SceneObject::create("Ragged");
        int r = 0;
        for (const int length : rowLengths) {
            engine::SceneObject& row = board.createChild("row" + std::to_string(r++));
            for (int c = 0; c < length; ++c) {
                row.createChild("cell" + std::to_string(c));
            }
        }
        // Added last, when the rows and cells are in place, so the hierarchy is complete whenever
        // the grid reads it.
        return board.addComponent<GridRep>();
    }
};

TEST_F(GridTest, RaggedRowsAreCheckedRowByRow) {
    GridRep& grid = boardOf({3, 1, 2});
    EXPECT_TRUE(grid.Exists(GridPoint{1, 0}));
    // Rows 0 and 2 both have a column 1, but row 1 holds a single cell: the column is checked
    // against its own row.
    EXPECT_FALSE(grid.Exists(GridPoint{1, 1}));
    EXPECT_FALSE(grid.getChild({1, 2}));
    EXPECT_FALSE(grid.hasToRight(GridPoint{1, 0}));
    // Below {0,1} the cell {1,1} is missing, and so is the diagonal {1,2}. The diagonal {1,0}
    // still counts, followed by left and right.
    EXPECT_EQ(grid.getNeighbors({0, 1}, true), (std::vector<GridPoint>{{1, 0}, {0, 0}, {0, 2}}));
    for (int i = 0; i < 100; ++i) {
        // A column drawn for the longest row would often miss here, so the draw has to respect the
        // length of the row it picked.
        ASSERT_TRUE(grid.Exists(grid.getRandomPoint()));
    }
}

TEST_F(GridTest, AGridWithoutCellsHasNoRandomPoint) {
    GridRep& empty = boardOf({});
    EXPECT_EQ(empty.rows(), 0);
    EXPECT_TRUE(empty.cells().empty());
    EXPECT_THROW(empty.getRandomPoint(), engine::InvalidOperationError);
    // Rows alone are not enough: two rows without cells fail like no rows at all.
    EXPECT_THROW(boardOf({0, 0}).getRandomPoint(), engine::InvalidOperationError);
}

TEST_F(GridTest, NegativeCountsAreRefused) {
    EXPECT_THROW(MultiDimensionalSceneObjectArray(-1), engine::ArgumentOutOfRangeError);
    for (const auto& [rows, cols] : {std::pair{-1, 3}, std::pair{2, -2}}) {
        // Cleared for each case, so that the count of one below belongs to this board only.
        console.clear();
        engine::SceneObject& board = engine::SceneObject::create("Board");
        auto& constructor = board.addComponent<GridConstrucor>();
        // The fields are set before the first step, when the constructor does its work.
        constructor.rows = rows;
        constructor.cols = cols;
        constructor.CellTemplate = engine::TemplateLibrary::instance().load("GridCell");
        // More steps than building needs: the message must still appear once, not once a frame.
        driver.step(3);
        EXPECT_EQ(board.childCount(), 0u);
        EXPECT_EQ(board.getComponent<GridRep>(), nullptr);
        EXPECT_EQ(console.count("A grid cannot have a negative size."), 1u);
    }
}

class GivenGridTest : public Visual::test::SequenceFixture {};

// A table set in the editor is the board; the scene's hierarchy is not read then.
TEST_F(GivenGridTest, AGridSetInTheSceneFileIsUsedAsGiven) {
    driver.loadScene("GivenGrid");
    driver.step();
    auto& scene = driver.runtime().scenes().activeScene();
    const GridRep& grid = *scene.find("Board")->getComponent<GridRep>();
    // The table is uneven too: row 0 has a column 1, row 1 does not.
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.getChild({0, 1}).get(), scene.find("Pieces/B"));
    EXPECT_EQ(grid.getChild({1, 0}).get(), scene.find("Pieces/C"));
    EXPECT_FALSE(grid.Exists(GridPoint{1, 1}));
    // The piece hangs under Pieces, not under Board, so "direct child" here means an entry of the
    // table.
    EXPECT_EQ(grid.getPositionOfDirectChild(*scene.find("Pieces/C")), (GridPoint{1, 0}));
}

}  // namespace
}  // namespace VeskUtils::GameUtil::test
