#pragma once

namespace VeskUtils::Interface {

// Turns a game's 0–100 score into the stars it shows.
class IStarsScoreGeter {
public:
    virtual ~IStarsScoreGeter() = default;
    virtual int GetScore(int originalScore) = 0;
};

}  // namespace VeskUtils::Interface
