#include "src/gametoolkit/BackgroundRepeater.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace VeskUtils::Visual {

void BackgroundRepeater::awake() {
    startPosition = transform().position();
}

void BackgroundRepeater::update() {
    // A tile without width has no place to wrap at: the background stays where it is, reported
    // once.
    if (!(tileSizeZ > 0)) {
        setEnabled(false);
        throw engine::ArgumentOutOfRangeError("tileSizeZ", "The tile size must be positive.");
    }
    const auto travelled = static_cast<float>(engine::Time::time()) * scrollSpeed;
    float t = std::fmod(travelled, tileSizeZ);
    if (t < 0) {
        t += tileSizeZ;
    }
    transform().setPosition(startPosition + engine::Vector3{-t, 0, 0});
}

}  // namespace VeskUtils::Visual
