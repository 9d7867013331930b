/*
 * Reads which picture is shown, looks up the faces that fit it, and returns the first such face
 * that is at rest and not yet found.
 */
#include "tests/support/minigames/EmotionStrategy.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "tests/support/minigames/ScreenReading.h"

namespace vesk::test {

namespace {

const std::map<std::string, std::set<std::string>>& fittingLooks() {
    static const std::map<std::string, std::set<std::string>> looks = {
        {"Birthday", {"Happy", "Laughing"}},
        {"BrokenToy", {"Sad", "Angry"}},
        {"Storm", {"Scared", "Sad"}},
        {"Puppy", {"Laughing", "Happy"}},
        {"Bedtime", {"Calm", "Happy"}}};
    return looks;
}

// A found face stands at the picture's height.
bool found(const engine::SceneObject& face) {
    // Height is measured from y = 0, with a small tolerance for float error.
    return std::abs(face.transform().position().y) < 0.01f;
}

}  // namespace

engine::SceneObject* pickFace(engine::Scene& scene) {
    const auto* picture = scene.find("Picture");
    // A picture scaled below 1 is taken as not fully there yet, so no face is picked.
    if (!picture || picture->transform().localScale().x < 1) {
        return nullptr;
    }
    const auto fitting = fittingLooks().find(shown(*picture));
    if (fitting == fittingLooks().end()) {
        return nullptr;
    }
    for (int i = 0; i < 4; ++i) {
        auto* face = scene.find("Face" + std::to_string(i));
        // Several looks may fit: for "Storm", a "Scared" face goes first or second depending on
        // slot order.
        if (onScreen(*face) && !found(*face) && fitting->second.count(shown(*face))) {
            return face;
        }
    }
    return nullptr;
}

}  // namespace vesk::test
