#pragma once

namespace VeskUtils::Interface {

// The share of questions answered right at the first try, 0–100, rounded half to even; 0 when
// nothing was asked.
int starsGameScore(int goodAnswerCount, int totalAskedQuestions);

// What a star-scored game does at its end: the score goes to StarsScoreHelper, a line reports
// it, and "Outro" loads. Refused, with an error, when more answers were right than asked.
void finishStarsGame(int goodAnswerCount, int totalAskedQuestions);

}  // namespace VeskUtils::Interface
