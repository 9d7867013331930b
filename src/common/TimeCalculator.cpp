/*
 * Scales a reference time by distance, so that moves of different lengths run at one speed; point
 * pairs are reduced to their distance first.
 */
#include "src/common/TimeCalculator.h"

#include "engine/core/Errors.h"

namespace VeskUtils::Visual {

TimeCalculator::TimeCalculator(engine::Vector3 point1, engine::Vector3 point2, float time)
    : TimeCalculator(engine::Vector3::distance(point1, point2), time) {}

TimeCalculator::TimeCalculator(float distance, float time) : _distance(distance), _time(time) {
    // calcTime divides by the distance, so zero is refused here.
    if (distance == 0 || time == 0) {
        throw engine::ArgumentError("Distance and/or time cannot be 0");
    }
}

float TimeCalculator::calcTime(engine::Vector3 point1, engine::Vector3 point2) const {
    return calcTime(engine::Vector3::distance(point1, point2));
}

float TimeCalculator::calcTime(float newDistance) const {
    // A reference of 10 units in time 2 gives 25 units 2 * 25 / 10 = 5.
    return _time * newDistance / _distance;
}

}  // namespace VeskUtils::Visual
