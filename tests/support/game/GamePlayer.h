#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace vesk::test {

// What a child would tap next, read from what the scene shows; null while there is nothing to
// tap yet (pieces still moving in, an effect playing).
using GameStrategy = std::function<engine::SceneObject*(engine::Scene& scene)>;

// Plays a game scene headless as a child would: it waits until the game takes clicks, asks the
// strategy for the next target, taps it and repeats until the game says "END GAME GOOD!" and
// the outro loads.
class GamePlayer {
public:
    // How the child answers: by tapping, or with Tab to the answer and Enter.
    enum class Hands { Pointer, Keys };

    explicit GamePlayer(engine::HeadlessDriver& driver, Hands hands = Hands::Pointer)
        : driver_(driver), hands_(hands) {}

    // The seeds to play: the given ones, and the one in VESK_GAME_SEED when it is set.
    static std::vector<std::uint64_t> seeds(std::vector<std::uint64_t> fixed);

    // Seeds the shared random source, loads the game and plays it; true when the game was won
    // and "Outro" loaded within `maxTaps` taps.
    bool win(const std::string& scene, std::uint64_t seed, const GameStrategy& strategy,
             int maxTaps = 200);
    // Plays the game of the active scene (seeded by whoever opened it) to the outro.
    bool playToEnd(const GameStrategy& strategy, int maxTaps = 200);

    int taps() const noexcept { return taps_; }

    // Called after each tap has landed, with the taps so far: a road takes its pictures here.
    std::function<void(int taps)> afterTap;

private:
    bool takesClicks() const;
    // The game said "END GAME GOOD!" since this play began.
    bool won() const;
    void tap(const engine::SceneObject& target);
    // Tab until the focus ring is around the target, then Enter; false when Tab never reaches it.
    bool pressTo(const engine::SceneObject& target);

    engine::HeadlessDriver& driver_;
    Hands hands_;
    int taps_ = 0;
    std::size_t logStart_ = 0;
};

}  // namespace vesk::test
