/*
 * Holds two independent process-wide flags, both true at start, as atomics so that threads can
 * read and set them without a data race.
 */
#include "engine/platform/Analytics.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> collecting{true};
std::atomic<bool> startsAtLaunch{true};

}  // namespace

bool Analytics::enabled() {
    return collecting;
}
void Analytics::setEnabled(bool enabled) {
    collecting = enabled;
}
bool Analytics::initializeOnStartup() {
    return startsAtLaunch;
}
void Analytics::setInitializeOnStartup(bool initialize) {
    startsAtLaunch = initialize;
}

}  // namespace engine
