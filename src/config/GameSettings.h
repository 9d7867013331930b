#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace VeskUtils::Interface {

// The game chosen in the main menu, for its intro and outro scenes.
class GameSettings {
public:
    // "c" + chapter + "i" + intro number.
    static std::string Intro;
    // The scene name of the selected game.
    static std::string Game;

    // (chapter, intro) of Intro.
    static std::pair<int, int> ParseIntro();
    // The first two runs of decimal digits; a text with fewer (or a number too large for an int)
    // is a FormatError.
    static std::pair<int, int> GetIntsFromString(std::string_view text);
};

}  // namespace VeskUtils::Interface
