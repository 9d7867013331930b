#include "tests/support/game/ProductGameTest.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/scene/Json.h"
#include "launcher/RegisterComponentTypes.h"
#include "src/sound/SoundManager.h"
#include "tests/support/SourceDir.h"

namespace vesk::test {

ProductGameTest::ProductGameTest(const std::string& scene) : scene_(scene) {
    registerComponentTypes();
    const auto file = vesk::test::sourceDir() / "content" / "scenes" / (scene + ".json");
    writeScene(scene, engine::readJsonFile(file));
    writeSceneWith("Outro");
}

void ProductGameTest::TearDown() {
    if (HasFailure()) {
        const auto log = driver_->log();
        // Starts 30 lines from the end: 45 lines start at 15. A shorter log starts at 0, as the
        // unsigned subtraction would wrap round.
        for (std::size_t i = log.size() > 30 ? log.size() - 30 : 0; i < log.size(); ++i) {
            std::cerr << log[i] << '\n';
        }
    }
}

void ProductGameTest::startGame() {
    driver().loadScene(scene_);
    // The object is looked for first because game() dereferences it without a check.
    ASSERT_TRUE(driver().runUntil([&] { return findObject("Game") && game().canClick; }, 1200));
}

VeskUtils::GameUtil::QuestionGame& ProductGameTest::game() const {
    return *findObject("Game")->getComponent<VeskUtils::GameUtil::QuestionGame>();
}

void ProductGameTest::tap(const engine::SceneObject& target) {
    driver_->input().next().click(engine::ScriptPoint::world(target.transform().position()));
    driver_->step(2);
}

int ProductGameTest::count(const std::string& line) const {
    // Counts lines equal to the whole text, not lines that contain it.
    const auto log = driver_->log();
    return static_cast<int>(std::count(log.begin(), log.end(), line));
}

bool ProductGameTest::playing(const std::string& clip) const {
    return !VeskUtils::Sound::SoundManager::getInstance()->getAudibleSoundByName(clip).empty();
}

}  // namespace vesk::test
