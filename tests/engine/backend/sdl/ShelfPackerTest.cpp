/*
 * Checks a packer that places rectangles in a fixed area: what it places must stay inside and
 * apart, and what can't fit must be refused without spoiling later placements.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/ShelfPacker.h"

namespace engine {
namespace {

struct Placed {
    int x, y, w, h;
};

// The comparisons are strict, so rectangles that only touch don't overlap: one from x = 0 to 40
// and one starting at 40 pass.
bool overlap(const Placed& a, const Placed& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ShelfPacker, FillsRowsWithoutOverlapUntilFull) {
    ShelfPacker packer(100, 60);
    std::vector<Placed> placed;
    // The first two widths take 80 of 100, so the third, 30 wide, can't stand beside both and the
    // packer has to use more height.
    const int sizes[][2] = {{40, 20}, {40, 10}, {30, 20}, {50, 15}, {20, 20}, {60, 5}};
    for (const auto& s : sizes) {
        const auto spot = packer.place(s[0], s[1]);
        ASSERT_TRUE(spot) << s[0] << " x " << s[1];
        const Placed p{spot->x, spot->y, s[0], s[1]};
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x + p.w, 100);
        EXPECT_LE(p.y + p.h, 60);
        for (const Placed& q : placed) {
            EXPECT_FALSE(overlap(p, q));
        }
        placed.push_back(p);
    }
    EXPECT_FALSE(packer.place(100, 60));
}

TEST(ShelfPacker, RefusesWhatCannotFitAndStillPlacesWhatCan) {
    ShelfPacker packer(64, 64);
    EXPECT_FALSE(packer.place(65, 1));
    // A rectangle without width is refused as well, not placed as an empty spot.
    EXPECT_FALSE(packer.place(0, 5));
    ASSERT_TRUE(packer.place(64, 40));
    // After the 64 x 40 piece 24 rows are left: a height of 30 is refused and a height of 20 still
    // fits, directly below at y = 40.
    EXPECT_FALSE(packer.place(10, 30));
    const auto spot = packer.place(10, 20);
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->y, 40);
}

}  // namespace
}  // namespace engine
