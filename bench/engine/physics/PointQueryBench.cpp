#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench/common/BenchRatios.h"
#include "bench/common/ThreadClock.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr int kColliders = 1000;
constexpr float kWidth = 100;
constexpr float kHeight = 60;

// 1,000 boxes and circles of 0.5 to 3 units scattered over a 100 x 60 field, as a busy scene of
// clickable sprites would have them, and query points over the same field.
struct Field {
    engine::HeadlessDriver driver;
    std::vector<engine::SceneObject*> objects;
    std::vector<engine::Vector2> points;

    Field() {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> x(0, kWidth);
        std::uniform_real_distribution<float> y(0, kHeight);
        std::uniform_real_distribution<float> size(0.5f, 3);
        for (int i = 0; i < kColliders; ++i) {
            auto& o = engine::SceneObject::create("Collider" + std::to_string(i));
            o.transform().setPosition({x(random), y(random), 0});
            if (i % 2 == 0) {
                o.addComponent<engine::BoxCollider2D>().setSize({size(random), size(random)});
            } else {
                o.addComponent<engine::CircleCollider2D>().setRadius(size(random) / 2);
            }
            objects.push_back(&o);
        }
        for (int i = 0; i < 1024; ++i) {
            points.push_back({x(random), y(random)});
        }
        driver.step();
    }
};

// Runs query(field, i) for the i-th iteration; it returns how many colliders it found.
// "figure" is the processor time of one query.
template <class Query>
void measure(benchmark::State& state, Query query) {
    Field field;
    std::size_t i = 0;
    std::size_t found = 0;
    const double start = vesk::bench::threadSeconds();
    for (auto _ : state) {
        found += query(field, i++);
    }
    const double taken = vesk::bench::threadSeconds() - start;
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["foundPerQuery"] = static_cast<double>(found) / iterations;
    state.counters["figure"] = taken / iterations;
}

engine::Vector2 pointFor(const Field& field, std::size_t i) {
    return field.points[i % field.points.size()];
}

void BM_PointQueryAmong1000Colliders(benchmark::State& state) {
    measure(state, [](Field& field, std::size_t i) {
        return engine::PhysicsWorld::current().overlapPointAll(pointFor(field, i)).size();
    });
}
BENCHMARK(BM_PointQueryAmong1000Colliders);

// The pointer's case in a moving scene: one collider moved by its transform before each query,
// so every query first brings Box2D up to date.
void BM_PointQueryAfterAMoveAmong1000Colliders(benchmark::State& state) {
    measure(state, [](Field& field, std::size_t i) {
        field.objects[i % kColliders]->transform().translate({0.01f, 0, 0});
        return engine::PhysicsWorld::current().overlapPointAll(pointFor(field, i)).size();
    });
}
BENCHMARK(BM_PointQueryAfterAMoveAmong1000Colliders);

// A run whose figure is the goal's time, the peer of a measured one.
void goal(benchmark::State& state, double seconds) {
    for (auto _ : state) {
    }
    state.counters["figure"] = seconds;
}
BENCHMARK_CAPTURE(goal, pointQueryAfterAMove, 2e-6)->Iterations(1);

// At 1 or more the goal is met: the goal's 2 us over the time a query took.
const bool kRatio = vesk::bench::addRatio({"point query after a move: 2 us over taken",
                                           "BM_PointQueryAfterAMoveAmong1000Colliders",
                                           "goal/pointQueryAfterAMove/iterations:1", 1});

// An unlimited ray across the whole field, collecting every collider on it.
void BM_RaycastAllAcross1000Colliders(benchmark::State& state) {
    measure(state, [](Field& field, std::size_t i) {
        return engine::PhysicsWorld::current()
            .raycastAll({-1, pointFor(field, i).y}, {1, 0})
            .size();
    });
}
BENCHMARK(BM_RaycastAllAcross1000Colliders);

}  // namespace
