/*
 * Answers each query from the TimeState that the current Runtime holds, so no clock value is kept
 * here and a new time scale is passed on to the runtime.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"

namespace engine {

double Time::time() {
    const TimeState& t = Runtime::current().time();
    // Within a fixed step the clock is the one that belongs to those steps, not the frame's.
    return t.inFixedStep ? t.fixedTime : t.time;
}
float Time::deltaTime() {
    const TimeState& t = Runtime::current().time();
    // A fixed step lasts 0.02 whatever the frame took.
    return t.inFixedStep ? fixedDeltaTime() : static_cast<float>(t.deltaTime);
}
double Time::unscaledTime() {
    return Runtime::current().time().unscaledTime;
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(Runtime::current().time().unscaledDeltaTime);
}
double Time::realtimeSinceStartup() {
    return Runtime::current().time().realtime;
}
std::int64_t Time::frameCount() {
    return Runtime::current().time().frameCount;
}
float Time::timeScale() {
    return Runtime::current().time().timeScale;
}
void Time::setTimeScale(float scale) {
    Runtime::current().setTimeScale(scale);
}
bool Time::inFixedStep() {
    return Runtime::current().time().inFixedStep;
}

}  // namespace engine
