/*
 * Holds the screen size and the sleep flag in atomics, so threads can read and set them without a
 * lock.
 */
#include "engine/platform/Screen.h"

#include <atomic>

#include "engine/core/Errors.h"

namespace engine {
namespace {

std::atomic<int> screenWidth{1920};
std::atomic<int> screenHeight{1080};
std::atomic<bool> sleepForbidden{false};

}  // namespace

int Screen::width() {
    return screenWidth;
}
int Screen::height() {
    return screenHeight;
}

void Screen::setSize(int width, int height) {
    // Both sides are checked before either is stored, so a refused call leaves the old size whole.
    if (width <= 0) {
        throw ArgumentOutOfRangeError("width");
    }
    if (height <= 0) {
        throw ArgumentOutOfRangeError("height");
    }
    screenWidth = width;
    screenHeight = height;
}

bool Screen::neverSleep() {
    return sleepForbidden;
}
void Screen::setNeverSleep(bool never) {
    sleepForbidden = never;
}

}  // namespace engine
