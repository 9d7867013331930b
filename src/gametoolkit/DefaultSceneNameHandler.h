#pragma once

#include "src/gametoolkit/ISceneNameHandler.h"

namespace VeskUtils::Interface::Scorekeeping {

// "cap" + chapter + "game" + game, as the games' scenes are named.
class DefaultSceneNameHandler final : public ISceneNameHandler {
public:
    std::string contruct(int cap, int game) override;
    std::array<int, 2> parse(const std::string& name) override;
};

}  // namespace VeskUtils::Interface::Scorekeeping
