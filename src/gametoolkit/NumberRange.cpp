/*
 * Checks numbers against a range and lists its members. The ends keep the order they were given
 * in, and verify compares in that order, while getArray sorts them first. For a range from 7 to 3
 * verify is false for every number, yet getArray gives 3 to 7.
 */
#include "src/gametoolkit/NumberRange.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Errors.h"

namespace VeskUtils::GameUtil {

NumberRange::NumberRange(int _min, int _max, std::string name)
    : nrMin(_min), nrMax(_max), _name(std::move(name)) {
    if (_min == _max) {
        throw engine::ArgumentError("Minimum and maximum cannot be equal!");
    }
}

bool NumberRange::verify(int nr, ComparisonMethod m) const {
    switch (m) {
        case ComparisonMethod::EQ_MIN_ONLY:
            return nrMin <= nr && nr < nrMax;
        case ComparisonMethod::EQ_MAX_ONLY:
            return nrMin < nr && nr <= nrMax;
        case ComparisonMethod::EQ_NONE:
            return nrMin < nr && nr < nrMax;
        case ComparisonMethod::EQ:
            return nrMin <= nr && nr <= nrMax;
    }
    // Reached only by a value outside the enumerators, such as one cast from an int.
    throw engine::ArgumentError("Bad comparison method!");
}

std::vector<int> NumberRange::getArray() const {
    // In 64 bits neither the count nor the step past the largest int overflows.
    const std::int64_t low = std::min(nrMin, nrMax);
    const std::int64_t high = std::max(nrMin, nrMax);
    std::vector<int> values;
    values.reserve(static_cast<std::size_t>(high - low + 1));
    for (std::int64_t v = low; v <= high; ++v) {
        values.push_back(static_cast<int>(v));
    }
    return values;
}

std::string NumberRange::ToString() const {
    return "[" + std::to_string(nrMin) + "-" + std::to_string(nrMax) + "]";
}

}  // namespace VeskUtils::GameUtil
