#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SceneSource.h"

namespace engine {
namespace {

constexpr std::size_t kBlock = 4096;
constexpr std::size_t kBlocks = 16 * 1024;  // 64 MB
constexpr long kMegabyte = 1024 * 1024;
// Larger than any block freed before, smaller than what the C library maps on its own.
constexpr std::size_t kPinBytes = 100 * 1024;

class FixedClock final : public Clock {
public:
    double now() override { return t_ += 0.02; }

private:
    double t_ = 0;
};

long residentBytes() {
    long pages = 0;
    long resident = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
        ADD_FAILURE() << "no /proc/self/statm";
    }
    if (statm) {
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

// Many small blocks, written so that they are resident, and one more block allocated after them
// and kept by the test: the freed blocks lie below it, where the heap cannot simply shrink.
std::unique_ptr<char[]> pin;

class Heavy final : public Component {
protected:
    void awake() override {
        blocks_.reserve(kBlocks);
        for (std::size_t i = 0; i < kBlocks; ++i) {
            blocks_.push_back(std::make_unique<char[]>(kBlock));
            std::memset(blocks_.back().get(), 1, kBlock);
        }
        pin = std::make_unique<char[]>(kPinBytes);
    }

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
};

class HeavyThenLight final : public SceneSource {
public:
    std::shared_ptr<const PreparedScene> prepare(const std::string&) const override {
        return std::make_shared<PreparedScene>();
    }
    void build(const PreparedScene&, Scene& scene) const override {
        if (scene.name() == "Heavy") {
            scene.createObject("heavy").addComponent<Heavy>();
        }
    }
};

TEST(FreedMemoryTest, WhatTheEndedSceneHeldGoesBackToTheSystemAfterTheNextLoads) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizer's allocator keeps memory its own way";
#endif
    Runtime runtime(std::make_unique<FixedClock>());
    runtime.scenes().setSource(std::make_shared<HeavyThenLight>());
    runtime.scenes().loadScene("Heavy");
    runtime.step();
    const long loaded = residentBytes();
    runtime.scenes().loadScene("Light");
    runtime.step();
    EXPECT_LT(residentBytes(), loaded - 48 * kMegabyte);
    pin.reset();
}

}  // namespace
}  // namespace engine
