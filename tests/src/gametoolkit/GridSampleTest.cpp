/*
 * Checks the grid of the sample's Board: how it is laid out, looked up, searched for neighbours
 * and drawn from at random. GridConstrucor builds the rows and cells and is then replaced by a
 * GridRep, which the tests query by GridPoint or by cell object. In a GridPoint x is the row and y
 * the column, both from zero. The one-row Strip serves as a source of foreign cells and as the
 * edge case for random points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Errors.h"
#include "src/gametoolkit/GridConstrucor.h"
#include "src/gametoolkit/GridRep.h"
#include "tests/src/gametoolkit/ToolkitSampleFixture.h"

namespace VeskUtils::GameUtil::test {
namespace {

using Points = std::vector<GridPoint>;

class GridSampleTest : public ToolkitSampleTest {
protected:
    GridRep& board() { return *object("Board").getComponent<GridRep>(); }
};

TEST_F(GridSampleTest, TheConstructorLaysOutItsBlockAndGivesWayToAGrid) {
    EXPECT_EQ(object("Board").getComponent<GridConstrucor>(), nullptr);
    GridRep& grid = board();
    EXPECT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.cols(), 3);
    EXPECT_EQ(grid.getChild({1, 2}).get(), &object("Board/row1/cell_1_2"));
    // Cells 1.2 apart (the template's collider), rows going down.
    EXPECT_EQ(object("Board/row2").transform().localPosition(), (engine::Vector3{0, -2.4f, 0}));
    // A cell's position is local to its row, so only the column counts: column 1 sits 1.2 to the
    // right, while the row object carries the -2.4.
    EXPECT_EQ(object("Board/row2/cell_2_1").transform().localPosition(),
              (engine::Vector3{1.2f, 0, 0}));
    EXPECT_EQ(grid.cells().size(), 9u);
    // The flat list runs row by row: index 4 is 1 * 3 + 1, the middle cell.
    EXPECT_EQ(grid.cells()[4].get(), &object("Board/row1/cell_1_1"));
    EXPECT_TRUE(console.entries().empty()) << console.entries().front().message;
}

TEST_F(GridSampleTest, NeighboursComeInTheirFixedOrder) {
    struct Case {
        GridPoint at;
        bool diagonal;
        Points expected;
    };
    // The order is above, below, left, right. With diagonals, above and below are each followed by
    // their own left and right cell. At {0,0} nothing lies above or to the left, which leaves
    // {1,0}, {1,1} and {0,1}.
    const Case cases[] = {
        {{0, 0}, true, {{1, 0}, {1, 1}, {0, 1}}},
        {{1, 1}, false, {{0, 1}, {2, 1}, {1, 0}, {1, 2}}},
        {{1, 1}, true, {{0, 1}, {0, 0}, {0, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 0}, {1, 2}}},
        {{2, 2}, false, {{1, 2}, {2, 1}}},
        {{0, 2}, true, {{1, 2}, {1, 1}, {0, 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board().getNeighbors(c.at, c.diagonal), c.expected)
            << c.at.ToString() << (c.diagonal ? " with diagonals" : "");
    }
    EXPECT_TRUE(board().isNeighbor({1, 1}, {0, 1}));
    // Without a diagonal argument, only cells sharing a side count as neighbours.
    EXPECT_FALSE(board().isNeighbor({1, 1}, {0, 0}));
}

TEST_F(GridSampleTest, LookupsOffTheBoardGiveNothingAndForeignCellsFail) {
    GridRep& grid = board();
    EXPECT_FALSE(grid.getChild({3, 0}));
    EXPECT_FALSE(grid.getAbove(GridPoint{0, 1}));
    EXPECT_EQ(grid.getToRight(GridPoint{0, 1}).get(), &object("Board/row0/cell_0_2"));
    // The result keeps one slot for each point asked for, so its indices match the request: {-1,0}
    // leaves slot 1 empty instead of shortening the list.
    EXPECT_EQ(grid.getChildren({{0, 0}, {-1, 0}, {2, 2}}).size(), 3u);
    EXPECT_FALSE(grid.getChildren({{0, 0}, {-1, 0}, {2, 2}})[1]);

    engine::SceneObject& middle = object("Board/row1/cell_1_1");
    EXPECT_EQ(grid.getBelow(middle).get(), &object("Board/row2/cell_2_1"));
    EXPECT_TRUE(grid.hasToLeft(middle));
    EXPECT_EQ(grid.getPositionAbove(middle), (GridPoint{0, 1}));

    // Board has a cell_0_0 in its row0 too; cells are told apart by the object, not by its name.
    engine::SceneObject& foreign = object("Strip/row0/cell_0_0");
    // Looking up the position answers {-1,-1} for a stranger, whereas asking for a neighbour of
    // one throws, as below.
    EXPECT_EQ(grid.getPositionOfDirectChild(foreign), (GridPoint{-1, -1}));
    EXPECT_FALSE(grid.Exists(foreign));
    try {
        grid.hasAbove(foreign);
        ADD_FAILURE() << "a foreign cell was accepted";
    } catch (const engine::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Not a child!");
    }
    EXPECT_THROW(grid.getToLeft(foreign), engine::ArgumentError);
}

TEST_F(GridSampleTest, RandomPointsNeverRepeatARowOrAColumnBackToBack) {
    std::set<int> rows;
    std::set<int> cols;
    GridPoint last = board().getRandomPoint();
    for (int i = 0; i < 300; ++i) {
        const GridPoint next = board().getRandomPoint();
        // Row and column must both change: after {1,1} only the four corners can follow.
        ASSERT_NE(next.x, last.x) << "draw " << i;
        ASSERT_NE(next.y, last.y) << "draw " << i;
        ASSERT_TRUE(board().Exists(next));
        rows.insert(next.x);
        cols.insert(next.y);
        last = next;
    }
    // Changing places is not enough; the draws must also reach all the rows and columns, not swing
    // between two.
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_EQ(cols.size(), 3u);
}

// With one row there is no other row to go to: the row repeats and the draw still ends.
TEST_F(GridSampleTest, ARandomPointOnASingleRowEnds) {
    GridRep& strip = *object("Strip").getComponent<GridRep>();
    GridPoint last = strip.getRandomPoint();
    for (int i = 0; i < 50; ++i) {
        const GridPoint next = strip.getRandomPoint();
        EXPECT_EQ(next.x, 0);
        // The column still has to change, even though the row cannot.
        ASSERT_NE(next.y, last.y);
        last = next;
    }
}

}  // namespace
}  // namespace VeskUtils::GameUtil::test
