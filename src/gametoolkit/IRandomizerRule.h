#pragma once

namespace VeskUtils::GameUtil::RandomizerRules {

// Which values a randomizer may not draw now, and what a draw changes about that.
template <class T>
class IRandomizerRule {
public:
    virtual ~IRandomizerRule() = default;

    virtual bool IsBlocked(T arg) const = 0;
    // Records that arg was drawn.
    virtual void addBlock(T arg) = 0;
    virtual void removeBlock(T arg) = 0;
    virtual T getLastBlock() const = 0;
    virtual bool hasNumbersLeft() const = 0;
    virtual int getNumbersLeft() const = 0;
    virtual void Reset() = 0;
};

}  // namespace VeskUtils::GameUtil::RandomizerRules
