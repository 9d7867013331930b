#include "tests/support/minigames/ScreenReading.h"

#include <cmath>

#include "engine/tween/Tweens.h"

namespace vesk::test {

namespace {

// The visible part of the world is about 8.9 units either side of the middle.
constexpr float kScreenEdge = 8.9f;

}  // namespace

engine::SceneObject* shownChild(const engine::SceneObject& holder) {
    for (const auto& child : holder.children()) {
        if (child->activeSelf()) {
            return child.get();
        }
    }
    return nullptr;
}

std::string shown(const engine::SceneObject& holder) {
    const auto* child = shownChild(holder);
    return child ? child->name() : "";
}

bool onScreen(const engine::SceneObject& piece) {
    return piece.activeInHierarchy() && std::abs(piece.transform().position().x) < kScreenEdge &&
           !engine::Tweens::isTweening(piece);
}

}  // namespace vesk::test
