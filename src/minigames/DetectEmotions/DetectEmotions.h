#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Fields.h"
#include "src/gametoolkit/QuestionGame.h"
#include "src/gametoolkit/Randomizer.h"
#include "src/minigames/DetectEmotions/EmotionsList.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Games {

// Emotions: a picture of a situation grows in the middle, two faces stand on each side; on each
// side one face fits the picture and the other shows the opposite mood. The child taps the two
// fitting faces; then the next picture comes.
class DetectEmotions final : public GameUtil::QuestionGame {
public:
    static void describe(engine::Fields<DetectEmotions>& f);

    engine::Ref<Visual::ObjectSequence> picture;
    // Faces 0 and 1 stand on the left, 2 and 3 on the right; their children are the looks, the
    // sadder ones (0-2) first.
    std::vector<engine::Ref<Visual::ObjectSequence>> faces;
    // One a picture, in picture order.
    std::vector<engine::Ref<EmotionsList>> emotionsList;
    int toAsk = 3;
    float moveTime = 0.7f;

protected:
    void prepare() override;
    void ask() override;

private:
    void comeIn();
    int oppositeLook(int look, const std::vector<int>& placed);
    void choose(std::size_t face);
    float away(std::size_t face) const;
    bool fits(std::size_t face) const;

    int asked = 0;
    std::unique_ptr<GameUtil::Randomizer> rndFace;
    std::unique_ptr<GameUtil::Randomizer> rndHappierFace;
    std::unique_ptr<GameUtil::Randomizer> rndSadderFace;
    std::vector<float> facesOriginalPosX;
    std::vector<engine::Vector3> faceOriginalPositions;
    int faceIndex = -1;
    int goodIndex1 = -1;
    int goodIndex2 = -1;
    std::vector<std::size_t> usedFaces;
};

void registerDetectEmotions();

}  // namespace VeskUtils::Games
