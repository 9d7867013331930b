#include "engine/backend/sdl/BandEdges.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

// Edges fall on multiples of this many rows.
constexpr int kStep = 8;
// The margin the bands draw quads with: rounding and a turned picture's frame reach past a quad.
constexpr float kMargin = 4;
// A row's clear costs about this share of drawing a row of quads.
constexpr std::int64_t kClearShare = 10;
// SDL turns a picture pixel by pixel, filtering as it goes: a turned quad costs about this many
// times an upright one of the same bounds.
constexpr float kTurnedCost = 3;

bool upright(const DrawCommand& c) {
    const Vector2 across = c.corners[1] - c.corners[0];
    return across.x == 0 || across.y == 0;
}

// The work of drawing the rows from `top` to `bottom`, in pixels of quads drawn.
class Work {
public:
    explicit Work(const RenderFrame& frame)
        : height_(frame.height),
          rowCost_(std::max<std::int64_t>(1, frame.width / kClearShare)),
          above_(static_cast<std::size_t>(frame.height) + 1),
          below_(static_cast<std::size_t>(frame.height) + 1) {
        for (const DrawCommand* c : frame.commands()) {
            add(*c);
        }
        // above_[r]: quads ending at or above row r; below_[r]: quads starting at or below it.
        for (std::size_t r = 1; r < above_.size(); ++r) {
            above_[r] += above_[r - 1];
        }
        for (std::size_t r = below_.size() - 1; r-- > 0;) {
            below_[r] += below_[r + 1];
        }
    }

    std::int64_t of(int top, int bottom) const {
        return total_ - above_[static_cast<std::size_t>(top)] -
               below_[static_cast<std::size_t>(bottom)] + rowCost_ * (bottom - top);
    }

private:
    void add(const DrawCommand& c) {
        const Rect b = c.screenBounds();
        const auto row = [this](float y) {
            return std::clamp(height_ - static_cast<int>(y), 0, height_);
        };
        const int first = row(b.yMax() + kMargin);
        const int end = row(b.y - kMargin);
        if (end <= first) {
            return;
        }
        const float cost = b.width * b.height * (upright(c) ? 1 : kTurnedCost);
        const auto area = static_cast<std::int64_t>(std::max(1.0f, cost));
        total_ += area;
        above_[static_cast<std::size_t>(end)] += area;
        below_[static_cast<std::size_t>(first)] += area;
    }

    int height_;
    std::int64_t rowCost_;
    std::int64_t total_ = 0;
    std::vector<std::int64_t> above_;
    std::vector<std::int64_t> below_;
};

// Cuts greedily, each band as tall as `most` work allows while leaving rows for the others;
// none when the last band needs more.
std::vector<int> cut(const Work& work, int height, int bands, std::int64_t most) {
    std::vector<int> edges{0};
    for (int i = 0; i < bands - 1; ++i) {
        const int top = edges.back();
        const int last = height - (bands - 1 - i) * kStep;
        int bottom = std::min(top + kStep, last);
        while (bottom + kStep <= last && work.of(top, bottom + kStep) <= most) {
            bottom += kStep;
        }
        edges.push_back(bottom);
    }
    if (work.of(edges.back(), height) > most) {
        return {};
    }
    edges.push_back(height);
    return edges;
}

}  // namespace

std::vector<int> bandEdges(const RenderFrame& frame, int bands) {
    const int height = frame.height;
    if (bands < 1 || height < bands * kStep * 2) {
        std::vector<int> equal;
        for (int i = 0; i <= std::max(bands, 1); ++i) {
            equal.push_back(height * i / std::max(bands, 1));
        }
        return equal;
    }
    const Work work(frame);
    std::int64_t low = 0;
    std::int64_t high = work.of(0, height);
    std::vector<int> best = cut(work, height, bands, high);
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (auto edges = cut(work, height, bands, middle); !edges.empty()) {
            best = std::move(edges);
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return best;
}

}  // namespace engine
