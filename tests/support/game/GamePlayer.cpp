/*
 * Plays a game scene through the headless driver, one answer per turn of a loop. Each turn runs
 * frames until the game is won or takes clicks, asks the strategy for a target, and answers by
 * click or by Tab and Return. Both ways raise the same tap count and then call afterTap. The win
 * is read from the driver's log, starting at the length the log had when play began, so that mark
 * is set before the first look for a win.
 */
#include "tests/support/game/GamePlayer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "src/gametoolkit/QuestionGame.h"
#include "src/input/KeyboardFocus.h"
#include "src/input/MouseEventProccessor.h"
#include "src/navigation/Navigator.h"

namespace vesk::test {

namespace {

// Frames a game may take between two taps (entries, effects, a level fade) before it counts
// as stuck.
constexpr int kMostFramesPerTap = 1200;
// More than any game shows at once: Tab has gone round the ring.
constexpr int kMostTabs = 40;

}  // namespace

std::vector<std::uint64_t> GamePlayer::seeds(std::vector<std::uint64_t> fixed) {
    if (const char* seed = std::getenv("VESK_GAME_SEED")) {
        // Read as decimal; text that does not start with a number gives seed 0, which is still
        // added.
        fixed.push_back(std::strtoull(seed, nullptr, 10));
    }
    return fixed;
}

bool GamePlayer::takesClicks() const {
    auto& scene = driver_.runtime().scenes().activeScene();
    for (const auto& root : scene.rootObjects()) {
        // The first root holding a QuestionGame decides, and both its own flag and the mouse
        // processor must agree. In a scene without one, the processor alone answers.
        if (auto* game = root->getComponentInChildren<VeskUtils::GameUtil::QuestionGame>()) {
            return game->canClick &&
                   VeskUtils::Events::MouseEventProccessor::Instance().captureEvents();
        }
    }
    return VeskUtils::Events::MouseEventProccessor::Instance().captureEvents();
}

void GamePlayer::tap(const engine::SceneObject& target) {
    driver_.input().next().click(engine::ScriptPoint::world(target.transform().position()));
    driver_.step(2);
    ++taps_;
    if (afterTap) {
        afterTap(taps_);
    }
}

namespace {

// The ring is around the target itself or around the piece it is a picture of.
bool holds(const engine::SceneObject* focused, const engine::SceneObject& target) {
    // Climbs from the target through its parents, so focus on a card matches when the target is a
    // picture inside it. With nothing focused the loop ends at once.
    for (const engine::Transform* at = &target.transform(); focused && at; at = at->parent()) {
        if (&at->sceneObject() == focused) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool GamePlayer::pressTo(const engine::SceneObject& target) {
    auto* focus = VeskUtils::Events::KeyboardFocus::current();
    for (int press = 0; focus && press < kMostTabs; ++press) {
        // Looked at before Tab is pressed, so a target that already has the focus is answered
        // without moving it.
        if (holds(focus->focused(), target)) {
            driver_.input().next().tapKey(engine::KeyCode::Return);
            driver_.step(3);
            ++taps_;
            if (afterTap) {
                afterTap(taps_);
            }
            return true;
        }
        driver_.input().next().tapKey(engine::KeyCode::Tab);
        driver_.step(2);
    }
    return false;
}

bool GamePlayer::won() const {
    const auto log = driver_.log();
    // The whole line must match. Starting at logStart_ keeps the win of an earlier game in the
    // same log from counting for this one.
    return std::any_of(log.begin() + static_cast<std::ptrdiff_t>(logStart_), log.end(),
                       [](const std::string& line) { return line == "Log: END GAME GOOD!"; });
}

bool GamePlayer::win(const std::string& scene, std::uint64_t seed, const GameStrategy& strategy,
                     int maxTaps) {
    // Seeding comes before loading, so that random draws made while the scene loads follow the
    // seed too.
    engine::Random::initState(seed);
    driver_.loadScene(scene);
    return playToEnd(strategy, maxTaps);
}

bool GamePlayer::playToEnd(const GameStrategy& strategy, int maxTaps) {
    taps_ = 0;
    logStart_ = driver_.log().size();
    auto& navigator = VeskUtils::Interface::Navigation::Navigator::getInstance();
    while (taps_ < maxTaps) {
        // A win also ends the wait, as a finished game need not take clicks again.
        const bool ready =
            driver_.runUntil([&] { return won() || takesClicks(); }, kMostFramesPerTap);
        if (!ready) {
            return false;
        }
        if (won()) {
            // It is enough that the navigator has "Outro" as its scene to load; the scene need not
            // be active yet.
            return driver_.runUntil(
                [&] {
                    return navigator.sceneToLoad() == "Outro" ||
                           driver_.runtime().scenes().activeScene().name() == "Outro";
                },
                kMostFramesPerTap);
        }
        engine::SceneObject* target = strategy(driver_.runtime().scenes().activeScene());
        if (target && hands_ == Hands::Keys) {
            if (!pressTo(*target)) {
                return false;
            }
        } else if (target) {
            tap(*target);
        } else {
            // With no target, one frame passes and the strategy is asked again; this does not
            // count as a tap.
            driver_.step();
        }
    }
    return false;
}

}  // namespace vesk::test
