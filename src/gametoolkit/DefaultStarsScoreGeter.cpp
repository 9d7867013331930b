/*
 * Maps a score to its step by inclusive upper limits: 16 gives 0, 17 gives 50, 83 gives 100.
 */
#include "src/gametoolkit/DefaultStarsScoreGeter.h"

namespace VeskUtils::Interface {

int DefaultStarsScoreGeter::GetScore(int originalScore) {
    if (originalScore <= 16) {
        return 0;
    }
    if (originalScore <= 49) {
        return 50;
    }
    return originalScore <= 82 ? 75 : 100;
}

}  // namespace VeskUtils::Interface
