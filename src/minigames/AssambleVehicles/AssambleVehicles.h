#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "src/gametoolkit/QuestionGame.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Games {

// Vehicle halves: the white half of a vehicle waits on the left, three coloured halves come in on
// the right and the child taps the one that completes it; the halves join and become the whole
// coloured vehicle. Flying vehicles first, then water, then road vehicles, each on its own
// background: one vehicle a level.
class AssambleVehicles final : public GameUtil::QuestionGame {
public:
    static void describe(engine::Fields<AssambleVehicles>& f);

    // Child k is vehicle k: 0-2 fly, 3-6 sail, 7-9 drive.
    engine::Ref<Visual::ObjectSequence> fullVehicle;
    // Child k is vehicle k's half; it holds a sequence whose shown child is the half's picture.
    engine::Ref<Visual::ObjectSequence> whiteHalfVehicle;
    std::vector<engine::Ref<Visual::ObjectSequence>> coloredHalfVehicles;
    std::vector<engine::Ref<engine::SceneObject>> orangeBgs;
    // Child = level.
    engine::Ref<Visual::ObjectSequence> bg;
    float moveTime = 0.7f;

protected:
    void prepare() override;
    void layoutLevel(int level) override;
    void ask() override;

private:
    GameUtil::Randomizer& levelRandomizer();
    void showOrange(bool shown);
    void choose(std::size_t slot);
    void join(std::size_t slot);
    void turnWhole();

    std::vector<GameUtil::Randomizer> randomizers_;
    float whiteHalfVehicleOriginalPosX = 0;
    std::vector<engine::Vector3> coloredHalfVehicleOriginalPosX;
    int vehicleIndex = -1;
    int goodIndex = -1;
    engine::Ref<engine::SpriteRenderer> fullVehicleRenderer;
};

void registerAssambleVehicles();

}  // namespace VeskUtils::Games
