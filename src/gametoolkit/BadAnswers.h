#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Console.h"

namespace VeskUtils::Interface {

// True when the answer is not among the wrong answers given; false, with a warning, before the
// game has started keeping them.
template <class T>
bool isUniqueBadAnswer(const std::optional<std::vector<T>>& badAnswers, const T& answer) {
    if (!badAnswers) {
        engine::Console::warning("Call RegisterBadAnswer or ResetBadAnswers first!");
        return false;
    }
    return std::find(badAnswers->begin(), badAnswers->end(), answer) == badAnswers->end();
}

}  // namespace VeskUtils::Interface
