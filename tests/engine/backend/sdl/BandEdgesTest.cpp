#include <gtest/gtest.h>

#include <vector>

#include "engine/backend/sdl/BandEdges.h"

namespace engine {
namespace {

// A frame of 640 x 400 pixels with square quads of `size` pixels whose lower-left corners are
// at `corners` (y up).
RenderFrame frameOf(const std::vector<Vector2>& corners, float size) {
    RenderFrame frame{640, 400, {CameraPass{}}, {}};
    for (Vector2 at : corners) {
        DrawCommand c;
        c.corners = {at, at + Vector2{size, 0}, at + Vector2{size, size}, at + Vector2{0, size}};
        frame.passes.front().commands.push_back(c);
    }
    return frame;
}

void expectWhole(const std::vector<int>& edges, int bands) {
    ASSERT_EQ(edges.size(), static_cast<std::size_t>(bands + 1));
    EXPECT_EQ(edges.front(), 0);
    EXPECT_EQ(edges.back(), 400);
    for (std::size_t i = 1; i < edges.size(); ++i) {
        EXPECT_GT(edges[i], edges[i - 1]);
    }
}

TEST(BandEdges, AnEmptyFrameIsCutEvenly) {
    const std::vector<int> edges = bandEdges(frameOf({}, 0), 4);
    expectWhole(edges, 4);
    for (std::size_t i = 1; i < edges.size(); ++i) {
        EXPECT_NEAR(edges[i] - edges[i - 1], 100, 16);  // edges fall on every eighth row
    }
}

TEST(BandEdges, BandsAreThinWhereTheQuadsAre) {
    // Forty quads in the top quarter of the picture (rows 0 to 100).
    std::vector<Vector2> corners;
    for (int i = 0; i < 40; ++i) {
        corners.push_back({static_cast<float>(i * 15), 300 + static_cast<float>(i % 5) * 15});
    }
    const std::vector<int> edges = bandEdges(frameOf(corners, 30), 4);
    expectWhole(edges, 4);
    EXPECT_LT(edges[3], 200) << "three bands share the quads";
}

TEST(BandEdges, TooFewRowsGiveEqualBands) {
    RenderFrame frame{64, 40, {}, {}};
    EXPECT_EQ(bandEdges(frame, 4), (std::vector<int>{0, 10, 20, 30, 40}));
}

}  // namespace
}  // namespace engine
