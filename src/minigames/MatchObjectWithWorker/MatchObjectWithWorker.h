#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "src/gametoolkit/QuestionGame.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Games {

// Worker and tools: a worker walks in from the left, objects of several occupations slide in
// from the right, and the child taps the one that belongs to the worker. Every occupation is
// asked once.
class MatchObjectWithWorker final : public GameUtil::QuestionGame {
public:
    static void describe(engine::Fields<MatchObjectWithWorker>& f);

    // Child k is occupation k.
    engine::Ref<Visual::ObjectSequence> worker;
    // Child k of a slot is occupation k's objects, themselves a sequence.
    std::vector<engine::Ref<Visual::ObjectSequence>> workerObjects;
    float moveTime = 1;

protected:
    void prepare() override;
    void ask() override;

private:
    void comeIn();
    void showOccupation(Visual::ObjectSequence& slot, int occupation);
    void choose(std::size_t slot);

    std::unique_ptr<GameUtil::Randomizer> rndWorker;
    std::unique_ptr<GameUtil::Randomizer> rndBadWorker;
    std::vector<float> workerObjectsOriginalPosX;
    float workerOriginalPosX = 0;
    int workerIndex = -1;
    int goodIndex = -1;
    bool firstAsk_ = true;
};

void registerMatchObjectWithWorker();

}  // namespace VeskUtils::Games
