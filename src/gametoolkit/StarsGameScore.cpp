/*
 * Turns answer counts into a whole percentage and ends a star game with it. Impossible counts are
 * refused before the stored score or the current level is touched.
 */
#include "src/gametoolkit/StarsGameScore.h"

#include <cmath>
#include <string>

#include "engine/core/Console.h"
#include "src/gametoolkit/StarsScoreHelper.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

int starsGameScore(int goodAnswerCount, int totalAskedQuestions) {
    // Keeps the division below from seeing a zero or negative total.
    if (totalAskedQuestions <= 0) {
        return 0;
    }
    const float share =
        static_cast<float>(goodAnswerCount) * 100.0f / static_cast<float>(totalAskedQuestions);
    // In the default rounding mode, 1 of 8 is 12.5 and gives 12, while 3 of 8 is 37.5 and gives
    // 38.
    return static_cast<int>(std::nearbyint(share));
}

void finishStarsGame(int goodAnswerCount, int totalAskedQuestions) {
    if (goodAnswerCount > totalAskedQuestions) {
        engine::Console::error(
            "Something went wrong! Correct answer count cannot be bigger than the number of "
            "questions asked!");
        return;
    }
    StarsScoreHelper::LastScore = starsGameScore(goodAnswerCount, totalAskedQuestions);
    // GetScore passes LastScore through the current rule, so the score must be stored before this
    // line.
    engine::Console::log("GAME DONE WITH SCORE: " + std::to_string(StarsScoreHelper::GetScore()) +
                         " out of 100, should load outro screen");
    Navigation::Navigator::getInstance().LoadLevel("Outro");
}

}  // namespace VeskUtils::Interface
