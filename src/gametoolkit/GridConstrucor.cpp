/*
 * Builds a board once its sizes and template are set: update waits for them, and build then makes
 * one child per row and fills it with template copies. The first cell's collider gives the spacing
 * for the whole block. A GridRep is added last, and the builder removes itself.
 */
#include "src/gametoolkit/GridConstrucor.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Instantiate.h"
#include "src/gametoolkit/GridRep.h"

namespace VeskUtils::GameUtil {

void GridConstrucor::update() {
    if (built || rows == 0 || cols == 0 || !CellTemplate) {
        return;
    }
    // Disabled before the throw so that the error is not raised again on the next update.
    if (rows < 0 || cols < 0) {
        setEnabled(false);
        throw engine::ArgumentOutOfRangeError(rows < 0 ? "rows" : "cols",
                                              "A grid cannot have a negative size.");
    }
    build();
}

void GridConstrucor::build() {
    built = true;
    engine::SceneObject& board = sceneObject();
    for (int r = 0; r < rows; ++r) {
        engine::SceneObject& row = board.createChild("row" + std::to_string(r));
        for (int c = 0; c < cols; ++c) {
            engine::SceneObject& cell = engine::instantiate(CellTemplate, &row);
            cell.setName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            // Measured once, before any cell is placed.
            if (r == 0 && c == 0) {
                const auto* box = cell.getComponent<engine::BoxCollider2D>();
                if (!box) {
                    row.destroyImmediate();
                    setEnabled(false);
                    throw engine::InvalidOperationError("The cell template '" +
                                                        CellTemplate.name() +
                                                        "' has no BoxCollider2D to space by.");
                }
                cellWidth = box->size().x;
                cellHeigth = box->size().y;
            }
            cell.transform().setLocalPosition({cellWidth * static_cast<float>(c), 0, 0});
        }
        // Rows go downwards: with a height of 2, row 3 sits at y = -6.
        row.transform().setLocalPosition({0, -cellHeigth * static_cast<float>(r), 0});
    }
    // GridRep reads its rows from the children, so they must exist first.
    board.addComponent<GridRep>();
    destroy();
}

}  // namespace VeskUtils::GameUtil
