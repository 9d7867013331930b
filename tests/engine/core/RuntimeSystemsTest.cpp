#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

class FrameCounter final : public Clock {
public:
    double now() override { return frames_ / 60.0; }
    void beginFrame() override { ++frames_; }

private:
    int frames_ = 0;
};

std::vector<int>* stepped = nullptr;

template <int N>
struct Made final : FrameSystem {
    void afterUpdate() override { stepped->push_back(N); }
};

// Makes its helpers on first use in the middle of a frame, as a tween manager may make a
// canvas's systems from a completion callback.
struct Maker final : FrameSystem {
    void afterUpdate() override {
        [&]<int... N>(std::integer_sequence<int, N...>) {
            (Runtime::current().system<Made<N>>(), ...);
        }
        (std::make_integer_sequence<int, 16>{});
    }
};

TEST(RuntimeSystems, ASystemMadeWhileSystemsAreSteppedIsSteppedInTheSamePhase) {
    std::vector<int> order;
    stepped = &order;
    Runtime runtime(std::make_unique<FrameCounter>());
    runtime.system<Maker>();
    runtime.step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    order.clear();
    runtime.step();
    EXPECT_EQ(order.size(), 16u);
    stepped = nullptr;
}

}  // namespace
}  // namespace engine
