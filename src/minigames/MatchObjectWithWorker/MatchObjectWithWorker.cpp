/*
 * Runs a matching game: one worker is shown, and the object of the same occupation must be tapped
 * among several. prepare stores the resting x of the pieces and parks them off screen; ask slides
 * an earlier round out and then calls comeIn, which picks the occupations and slides the pieces
 * in. Taps go to choose, which compares the slot with goodIndex. Completion handlers of the slides
 * drive the order of steps and first check that the game still exists.
 */
#include "src/minigames/MatchObjectWithWorker/MatchObjectWithWorker.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "src/gametoolkit/Slide.h"

namespace VeskUtils::Games {

namespace {

// Where the pieces wait off screen: the objects on the right, the worker on the left.
constexpr float kObjectsAway = 12;
constexpr float kWorkerAway = -13.5f;

}  // namespace

void MatchObjectWithWorker::describe(engine::Fields<MatchObjectWithWorker>& f) {
    f.inherit<QuestionGame>()
        .field("worker", &MatchObjectWithWorker::worker)
        .field("workerObjects", &MatchObjectWithWorker::workerObjects)
        .field("moveTime", &MatchObjectWithWorker::moveTime);
}

void registerMatchObjectWithWorker() {
    engine::ComponentRegistry::instance().add<MatchObjectWithWorker>("MatchObjectWithWorker");
}

void MatchObjectWithWorker::prepare() {
    for (std::size_t i = 0; i < workerObjects.size(); ++i) {
        auto& slot = workerObjects[i]->transform();
        // Read before placeAtX moves the slot; comeIn slides it back to this x.
        workerObjectsOriginalPosX.push_back(slot.position().x);
        GameUtil::placeAtX(slot, kObjectsAway);
        addAnswer(workerObjects[i]->sceneObject(), [this, i](engine::SceneObject&) { choose(i); });
    }
    workerOriginalPosX = worker->transform().position().x;
    GameUtil::placeAtX(worker->transform(), kWorkerAway);
    rndWorker = std::make_unique<GameUtil::Randomizer>(worker->children, false);
    rndBadWorker = std::make_unique<GameUtil::Randomizer>(worker->children, true);
    // Every occupation once.
    answersPerLevel = static_cast<int>(worker->children.size());
}

void MatchObjectWithWorker::ask() {
    // prepare has already parked the pieces, so the first round skips the slide out.
    if (firstAsk_) {
        firstAsk_ = false;
        comeIn();
        return;
    }
    for (const auto& slot : workerObjects) {
        GameUtil::slideX(slot->transform(), kObjectsAway, moveTime);
    }
    GameUtil::slideX(worker->transform(), kWorkerAway, moveTime)
        .onComplete([self = engine::Ref<MatchObjectWithWorker>(this)] {
            if (self) {
                self->comeIn();
            }
        });
}

void MatchObjectWithWorker::comeIn() {
    workerIndex = rndWorker->getRandom();
    worker->setCurrentChildIndex(workerIndex);
    goodIndex = engine::Random::range(0, static_cast<int>(workerObjects.size()));
    // With occupation 1 asked, a drawn 1 is refused and a drawn 3 is taken once. There must be at
    // least as many occupations as slots, or the loop would not end.
    std::vector<int> used{workerIndex};
    for (std::size_t i = 0; i < workerObjects.size(); ++i) {
        int occupation = workerIndex;
        if (static_cast<int>(i) != goodIndex) {
            do {
                occupation = rndBadWorker->getRandom();
            } while (std::find(used.begin(), used.end(), occupation) != used.end());
            used.push_back(occupation);
        }
        workerObjects[i]->sceneObject().setActive(true);
        showOccupation(*workerObjects[i], occupation);
        GameUtil::slideX(workerObjects[i]->transform(), workerObjectsOriginalPosX[i], moveTime);
    }
    GameUtil::slideX(worker->transform(), workerOriginalPosX, moveTime)
        .onComplete([self = engine::Ref<MatchObjectWithWorker>(this)] {
            if (self) {
                self->questionReady();
            }
        });
}

void MatchObjectWithWorker::showOccupation(Visual::ObjectSequence& slot, int occupation) {
    slot.setCurrentChildIndex(occupation);
    // A child that is itself a sequence shows one of its objects at random; another child stays as
    // it is.
    if (auto* objects = slot.CurrentChild()->getComponent<Visual::ObjectSequence>()) {
        objects->setRandomCurrentChildIndex();
    }
}

void MatchObjectWithWorker::choose(std::size_t slot) {
    if (!canClick) {
        return;
    }
    // Blocks further taps while this one is handled. After a wrong one, the handler below allows
    // them again once the object has left, half a second with the default moveTime.
    canClick = false;
    if (static_cast<int>(slot) == goodIndex) {
        // comeIn switches these slots on again for the next round.
        for (std::size_t i = 0; i < workerObjects.size(); ++i) {
            if (i != slot) {
                workerObjects[i]->sceneObject().setActive(false);
            }
        }
        goodAnswer(workerObjects[slot]->transform().position());
        return;
    }
    badAnswer();
    GameUtil::slideX(workerObjects[slot]->transform(), kObjectsAway, moveTime / 2)
        .onComplete([self = engine::Ref<MatchObjectWithWorker>(this)] {
            if (self) {
                self->canClick = true;
            }
        });
}

}  // namespace VeskUtils::Games
