#pragma once

#include <optional>
#include <vector>

#include "engine/core/Console.h"
#include "src/gametoolkit/BadAnswers.h"
#include "src/gametoolkit/MainGameScript.h"

namespace VeskUtils::Interface {

// A game that remembers the wrong answers given, so that each counts once.
template <class T>
class GenericMainGameScript : public MainGameScript {
public:
    // True when the answer was not given wrongly before, and is remembered now.
    bool RegisterBadAnswer(const T& answer) {
        if (!badAnswers) {
            badAnswers.emplace();
        }
        if (!IsUniqueBadAnswer(answer)) {
            return false;
        }
        badAnswers->push_back(answer);
        return true;
    }
    bool IsUniqueBadAnswer(const T& answer) const { return isUniqueBadAnswer(badAnswers, answer); }
    void ResetBadAnswers() { badAnswers.emplace(); }

    // Absent until the first RegisterBadAnswer or ResetBadAnswers.
    std::optional<std::vector<T>> badAnswers;
};

}  // namespace VeskUtils::Interface
