#pragma once

#include "engine/core/Vector3.h"

namespace VeskUtils::Visual {

// Keeps a constant speed across moves of different lengths: a reference move of `Distance`
// takes `Time`, and any other move takes its share of that time.
class TimeCalculator {
public:
    // Zero distance or zero time fails with an argument error.
    TimeCalculator(engine::Vector3 point1, engine::Vector3 point2, float time);
    TimeCalculator(float distance, float time);

    float Distance() const noexcept { return _distance; }
    float Time() const noexcept { return _time; }

    float calcTime(engine::Vector3 point1, engine::Vector3 point2) const;
    float calcTime(float newDistance) const;

private:
    float _distance;
    float _time;
};

}  // namespace VeskUtils::Visual
