/*
 * Moves pieces sideways, either by a linear tween that is returned to the caller or by setting the
 * position at once.
 */
#include "src/gametoolkit/Slide.h"

#include "engine/tween/Tweens.h"

namespace VeskUtils::GameUtil {

engine::Tween& slideX(engine::Transform& piece, float x, float seconds) {
    return engine::Tweens::moveX(piece, x, seconds).setEase(engine::Ease::Linear);
}

void placeAtX(engine::Transform& piece, float x) {
    piece.setPosition({x, piece.position().y, 0});
}

}  // namespace VeskUtils::GameUtil
