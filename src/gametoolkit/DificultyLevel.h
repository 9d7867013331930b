#pragma once

namespace VeskUtils::Interface {

// The difficulty chosen before a game: 0 medium, 1 hard.
class DificultyLevel {
public:
    static int SelectedDifficulty;
};

}  // namespace VeskUtils::Interface
