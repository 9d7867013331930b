#pragma once

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "src/gametoolkit/QuestionGame.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Games {

// Animal shadows: the shadows of six animals stand in a meadow and one of them blinks; animals
// come in on the right and the child taps the one whose shadow blinks. The right one flies onto
// its shadow and stays there; a wrong one vanishes.
class FindTheAnimals final : public GameUtil::QuestionGame {
public:
    static void describe(engine::Fields<FindTheAnimals>& f);

    engine::Template goodFirstEffect;
    engine::Template badEffect;
    // One of each kind, in the same order: the animals found on the shadows, and the shadows.
    std::vector<engine::Ref<engine::SceneObject>> animals;
    std::vector<engine::Ref<engine::SpriteRenderer>> animalShadows;
    // Child k is kind k; the shown child's name says which animal a slot offers.
    std::vector<engine::Ref<Visual::ObjectSequence>> rightSideAnimals;
    int animalsToAsk = 6;
    float rightSideAnimalsOutsidePosX = 11;
    float moveTime = 1;
    float animalShadowBlinkTime = 0.2f;
    engine::Color fadeColor{1, 1, 1, 0.35f};

protected:
    void prepare() override;
    void ask() override;
    void update() override;

private:
    void comeIn();
    void startBlinking();
    engine::Routine after(double seconds, void (FindTheAnimals::*then)());
    void choose(std::size_t slot);
    void found(std::size_t slot);
    void stopBlinking();
    void leave(engine::Transform& slot, std::size_t index, float seconds);

    std::unique_ptr<GameUtil::Randomizer> rndAnimal;
    std::unique_ptr<GameUtil::Randomizer> rndSelectedAnimal;
    std::unique_ptr<GameUtil::Randomizer> rndBadSelectedAnimal;
    int goodRightAnimalIndex = -1;
    int animalsAsked = 0;
    int currentAnimalIndex = -1;
    std::vector<engine::Vector3> rightSideAnimalOriginalPositions;
    std::vector<engine::Vector3> animalsOriginalScale;
    std::vector<int> selectedAnimalIndexes;
    std::vector<std::size_t> alreadyClicked;
    // The blinking shadow and when it changes colour next.
    engine::Ref<engine::SpriteRenderer> blinking_;
    double nextBlink_ = 0;
};

void registerFindTheAnimals();

}  // namespace VeskUtils::Games
