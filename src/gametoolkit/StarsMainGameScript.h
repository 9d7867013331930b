#pragma once

#include <optional>
#include <vector>

#include "engine/core/Console.h"
#include "src/gametoolkit/BadAnswers.h"
#include "src/gametoolkit/MainGameScript.h"
#include "src/gametoolkit/StarsGameScore.h"

namespace VeskUtils::Interface {

// A game scored in stars: a question counts as right only when its first answer is right.
template <class T>
class StarsMainGameScript : public MainGameScript {
public:
    void RegisterQuestion() {
        if (!keepBadAnswers || !badAnswers) {
            badAnswers.emplace();
        }
        answered = false;
        ++totalAskedQuestions;
    }
    // True when the answer counted: the question's first, or a wrong one not given before.
    bool RegisterAnswer(const T& answer, bool isGood) {
        if (!badAnswers) {
            engine::Console::error("Call RegisterQuestion first!");
            return false;
        }
        if (!answered) {
            answered = true;
            if (isGood) {
                ++goodAnswerCount;
                return true;
            }
        }
        if (!isGood && IsUniqueBadAnswer(answer)) {
            badAnswers->push_back(answer);
            return true;
        }
        engine::Console::warning(
            "Did not register good answer, since one was already registered for this question!");
        return false;
    }
    bool IsUniqueBadAnswer(const T& answer) const { return isUniqueBadAnswer(badAnswers, answer); }
    void die(int /*state*/) override {
        engine::Console::warning("Use die() without int param isntead!");
        die();
    }
    // Once per game: the score, its line and the outro.
    void die() {
        if (gameIsDead) {
            engine::Console::warning("Cannot call die more than 1 time!!!");
            return;
        }
        gameIsDead = true;
        finishStarsGame(goodAnswerCount, totalAskedQuestions);
    }

    bool keepBadAnswers = false;
    std::optional<std::vector<T>> badAnswers;
    int totalAskedQuestions = 0;
    int goodAnswerCount = 0;
    bool answered = false;
};

}  // namespace VeskUtils::Interface
