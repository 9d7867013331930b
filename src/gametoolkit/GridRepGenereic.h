#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "src/gametoolkit/GridPoint.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/gametoolkit/SemiRandom.h"

namespace VeskUtils::GameUtil {

// A board read from the scene: this object's children are the rows, top to bottom, and their
// children the cells, left to right. `T` is what a cell is: the scene object itself, or one of
// its components; `Row` is the row type, a MultiDimensionalArray of Ref<T>. Rows may differ in
// length: every lookup checks the row it reads.
template <class T, class Row>
class GridRepGenereic : public engine::Component {
public:
    using Cell = engine::Ref<T>;

    static void describe(engine::Fields<GridRepGenereic>& f) {
        f.field("grid", &GridRepGenereic::grid);
    }

    int rows() const noexcept { return static_cast<int>(grid.size()); }
    // The length of the first row.
    int cols() const noexcept { return grid.empty() ? 0 : grid.front().Length(); }
    int Length() const noexcept { return rows(); }
    Row& operator[](int row) { return grid.at(static_cast<std::size_t>(row)); }
    const Row& operator[](int row) const { return grid.at(static_cast<std::size_t>(row)); }

    // A random cell whose row differs from the last draw's row and whose column differs from
    // the last draw's column (on a board of one row or column, that one is repeated). Fails on a
    // board without cells.
    GridPoint getRandomPoint() {
        if (!rowRandom || !cellRandom) {
            throw engine::InvalidOperationError("The grid has no cells.");
        }
        return {rowRandom->getRandom() - 1, cellRandom->getRandom() - 1};
    }

    bool isNeighbor(GridPoint a, GridPoint b) const {
        const auto around = getNeighbors(a, false);
        return std::find(around.begin(), around.end(), b) != around.end();
    }

    // Above (with its left and right with diagonals), below (likewise), left, right.
    std::vector<GridPoint> getNeighbors(GridPoint position, bool includeDiagonal) const {
        const auto [x, y] = position;
        std::vector<GridPoint> candidates;
        if (includeDiagonal) {
            candidates = {{x - 1, y},     {x - 1, y - 1}, {x - 1, y + 1}, {x + 1, y},
                          {x + 1, y - 1}, {x + 1, y + 1}, {x, y - 1},     {x, y + 1}};
        } else {
            candidates = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        }
        std::erase_if(candidates, [this](GridPoint p) { return !Exists(p); });
        return candidates;
    }

    bool Exists(GridPoint poz) const {
        return poz.x >= 0 && poz.x < rows() && poz.y >= 0 && poz.y < grid[poz.x].Length();
    }
    bool Exists(const T& cell) const { return getPositionOfDirectChild(cell) != GridPoint{-1, -1}; }

    bool hasAbove(GridPoint poz) const { return poz.x > 0; }
    bool hasBelow(GridPoint poz) const { return poz.x < rows() - 1; }
    bool hasToLeft(GridPoint poz) const { return poz.y > 0; }
    bool hasToRight(GridPoint poz) const { return poz.y < rowLength(poz.x) - 1; }
    bool hasAbove(const T& cell) const { return hasAbove(positionOfChild(cell)); }
    bool hasBelow(const T& cell) const { return hasBelow(positionOfChild(cell)); }
    bool hasToLeft(const T& cell) const { return hasToLeft(positionOfChild(cell)); }
    bool hasToRight(const T& cell) const { return hasToRight(positionOfChild(cell)); }

    static GridPoint getPositionAbove(GridPoint poz) { return poz - GridPoint{1, 0}; }
    static GridPoint getPositionBelow(GridPoint poz) { return poz + GridPoint{1, 0}; }
    static GridPoint getPositionToLeft(GridPoint poz) { return poz - GridPoint{0, 1}; }
    static GridPoint getPositionToRight(GridPoint poz) { return poz + GridPoint{0, 1}; }
    GridPoint getPositionAbove(const T& cell) const {
        return getPositionAbove(getPositionOfDirectChild(cell));
    }
    GridPoint getPositionBelow(const T& cell) const {
        return getPositionBelow(getPositionOfDirectChild(cell));
    }
    GridPoint getPositionToLeft(const T& cell) const {
        return getPositionToLeft(getPositionOfDirectChild(cell));
    }
    GridPoint getPositionToRight(const T& cell) const {
        return getPositionToRight(getPositionOfDirectChild(cell));
    }

    // Nothing for a point off the board.
    Cell getChild(GridPoint poz) const { return Exists(poz) ? grid[poz.x][poz.y] : Cell{}; }
    std::vector<Cell> getChildren(const std::vector<GridPoint>& positions) const {
        std::vector<Cell> children;
        children.reserve(positions.size());
        for (const GridPoint p : positions) {
            children.push_back(getChild(p));
        }
        return children;
    }

    Cell getAbove(GridPoint poz) const { return getChild(getPositionAbove(poz)); }
    Cell getBelow(GridPoint poz) const { return getChild(getPositionBelow(poz)); }
    Cell getToLeft(GridPoint poz) const { return getChild(getPositionToLeft(poz)); }
    Cell getToRight(GridPoint poz) const { return getChild(getPositionToRight(poz)); }
    // These fail with "Not a child!" for a cell of another board.
    Cell getAbove(const T& cell) const { return getAbove(positionOfChild(cell)); }
    Cell getBelow(const T& cell) const { return getBelow(positionOfChild(cell)); }
    Cell getToLeft(const T& cell) const { return getToLeft(positionOfChild(cell)); }
    Cell getToRight(const T& cell) const { return getToRight(positionOfChild(cell)); }

    // The first place holding the cell, row by row; (-1, -1) when it is not on the board.
    GridPoint getPositionOfDirectChild(const T& child) const {
        for (int r = 0; r < rows(); ++r) {
            for (int c = 0; c < grid[r].Length(); ++c) {
                if (grid[r][c].get() == &child) {
                    return {r, c};
                }
            }
        }
        return {-1, -1};
    }

    // Every cell, row by row, left to right.
    std::vector<Cell> cells() const {
        std::vector<Cell> all;
        for (const Row& row : grid) {
            all.insert(all.end(), row.begin(), row.end());
        }
        return all;
    }

    std::vector<Row> grid;

protected:
    // Reads the board from the scene unless it was given, then prepares the random draws.
    void awake() override {
        if (cells().empty()) {
            readFromScene();
        }
        prepareRandom();
    }

private:
    int rowLength(int row) const { return row >= 0 && row < rows() ? grid[row].Length() : 0; }

    GridPoint positionOfChild(const T& cell) const {
        const GridPoint found = getPositionOfDirectChild(cell);
        if (found == GridPoint{-1, -1}) {
            throw engine::ArgumentError("Not a child!");
        }
        return found;
    }

    void readFromScene() {
        grid.clear();
        const engine::SceneObject& board = sceneObject();
        for (std::size_t r = 0; r < board.childCount(); ++r) {
            const engine::SceneObject& rowObject = board.child(r);
            Row row(static_cast<int>(rowObject.childCount()));
            for (std::size_t c = 0; c < rowObject.childCount(); ++c) {
                row[static_cast<int>(c)] = cellOf(rowObject.child(c));
            }
            grid.push_back(std::move(row));
        }
    }

    static Cell cellOf(engine::SceneObject& object) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return object;
        } else {
            return object.getComponent<T>();
        }
    }

    // Columns are drawn within the shortest row, so that every point drawn is on the board.
    void prepareRandom() {
        int shortest = cols();
        for (const Row& row : grid) {
            shortest = std::min(shortest, row.Length());
        }
        if (rows() == 0 || shortest == 0) {
            rowRandom.reset();
            cellRandom.reset();
            return;
        }
        using RandomizerRules::SemiRandom;
        rowRandom = std::make_unique<Randomizer>(
            Randomizer::CreateRandomizer<SemiRandom>(1, rows(), false));
        cellRandom = std::make_unique<Randomizer>(
            Randomizer::CreateRandomizer<SemiRandom>(1, shortest, false));
    }

    std::unique_ptr<Randomizer> rowRandom;
    std::unique_ptr<Randomizer> cellRandom;
};

}  // namespace VeskUtils::GameUtil
