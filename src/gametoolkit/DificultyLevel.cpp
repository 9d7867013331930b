/*
 * Holds the one difficulty shared program-wide, medium until set.
 */
#include "src/gametoolkit/DificultyLevel.h"

namespace VeskUtils::Interface {

int DificultyLevel::SelectedDifficulty = 0;

}  // namespace VeskUtils::Interface
