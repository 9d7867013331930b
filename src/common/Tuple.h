/*
 * Holds two values of independent types, moved in from by-value constructor arguments.
 */
#pragma once

#include <utility>

namespace VeskUtils::Common {

template <class T1, class T2>
struct Tuple {
    Tuple(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}

    T1 First;
    T2 Second;
};

}  // namespace VeskUtils::Common
