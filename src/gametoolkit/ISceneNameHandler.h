#pragma once

#include <array>
#include <string>

namespace VeskUtils::Interface::Scorekeeping {

// How a game's scene name and its (chapter, game) pair map to each other.
class ISceneNameHandler {
public:
    virtual ~ISceneNameHandler() = default;
    virtual std::string contruct(int cap, int game) = 0;
    // [chapter, game]; a FormatError when the name is not one that contruct makes.
    virtual std::array<int, 2> parse(const std::string& name) = 0;
};

}  // namespace VeskUtils::Interface::Scorekeeping
