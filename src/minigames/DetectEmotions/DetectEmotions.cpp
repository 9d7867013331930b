/*
 * Deals looks to four faces around a picture and waits for the two fitting ones to be tapped.
 * prepare parks the faces off screen and sets up the random draws; ask clears away the previous
 * question, if there was one, and comeIn then brings in the next. In choose a wrong face leaves
 * alone, while a fitting one sends its neighbour away and counts as one answer. canClick and
 * usedFaces decide whether a tap is taken.
 */
#include "src/minigames/DetectEmotions/DetectEmotions.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "src/gametoolkit/Slide.h"

namespace VeskUtils::Games {

namespace {

// Where the faces wait off screen, each on its own side.
constexpr float kLeftAway = -12;
constexpr float kRightAway = 12;
// Looks up to this one are the sadder ones.
constexpr int kLastSadderLook = 2;
// Faces 0 and 1 stand on the left.
constexpr std::size_t kLeftFaces = 2;

}  // namespace

void DetectEmotions::describe(engine::Fields<DetectEmotions>& f) {
    f.inherit<QuestionGame>()
        .field("picture", &DetectEmotions::picture)
        .field("faces", &DetectEmotions::faces)
        .field("emotionsList", &DetectEmotions::emotionsList)
        .field("toAsk", &DetectEmotions::toAsk)
        .field("moveTime", &DetectEmotions::moveTime);
}

void registerDetectEmotions() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<DetectEmotions>("DetectEmotions");
    registry.add<EmotionsList>("EmotionsList");
}

float DetectEmotions::away(std::size_t face) const {
    return face < kLeftFaces ? kLeftAway : kRightAway;
}

void DetectEmotions::prepare() {
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto& transform = faces[i]->transform();
        // Read before the face is moved off screen below; comeIn needs these values to bring it
        // back.
        faceOriginalPositions.push_back(transform.position());
        facesOriginalPosX.push_back(transform.position().x);
        transform.setPosition({away(i), transform.position().y, 0});
        addAnswer(faces[i]->sceneObject(), [this, i](engine::SceneObject&) { choose(i); });
    }
    picture->transform().setLocalScale({0, 0, 0});
    // One draw a picture: sized by the pictures, so that every picture can come.
    rndFace = std::make_unique<GameUtil::Randomizer>(picture->children, true);
    // The index of the last look, not the number of looks: with seven looks it is 6, and the
    // happier draw covers 3 to 6.
    const int lastLook = static_cast<int>(faces.front()->children.size()) - 1;
    rndHappierFace = std::make_unique<GameUtil::Randomizer>(kLastSadderLook + 1, lastLook, true);
    rndSadderFace = std::make_unique<GameUtil::Randomizer>(0, kLastSadderLook, true);
    answersPerQuestion = 2;
    // Three pictures with two fitting faces each make 3 * 2 = 6 answers.
    answersPerLevel = toAsk * answersPerQuestion;
}

void DetectEmotions::ask() {
    // Before the first question the faces are already parked and the picture has scale 0, so there
    // is nothing to clear away.
    if (asked == 0) {
        comeIn();
        return;
    }
    for (std::size_t i = 0; i < faces.size(); ++i) {
        GameUtil::slideX(faces[i]->transform(), away(i), moveTime);
    }
    // Shrinks for as long as the faces slide out, so comeIn changes the looks only when the old
    // question is out of sight.
    engine::Tweens::scale(picture->transform(), 0.0f, moveTime)
        .setEase(engine::Ease::Linear)
        .onComplete([self = engine::Ref<DetectEmotions>(this)] {
            if (self) {
                self->comeIn();
            }
        });
}

int DetectEmotions::oppositeLook(int look, const std::vector<int>& placed) {
    // Look 1 is a sadder one and draws from the happier range; look 4 draws from the sadder range.
    auto& opposite = look > kLastSadderLook ? *rndSadderFace : *rndHappierFace;
    int drawn = 0;
    do {
        // Repeats until the look is new to this question, so the range must hold at least one look
        // that is not in placed.
        drawn = opposite.getRandom();
    } while (std::find(placed.begin(), placed.end(), drawn) != placed.end());
    return drawn;
}

void DetectEmotions::comeIn() {
    ++asked;
    usedFaces.clear();
    faceIndex = rndFace->getRandom();
    picture->setCurrentChildIndex(faceIndex);
    const EmotionsList& fitting = *emotionsList[static_cast<std::size_t>(faceIndex)];
    // One fitting face on each side: this index is 0 or 1, the next one 2 or 3.
    goodIndex1 = engine::Random::range(0, 2);
    goodIndex2 = engine::Random::range(2, 4);
    faces[static_cast<std::size_t>(goodIndex1)]->setCurrentChildIndex(fitting.emotion1Index);
    faces[static_cast<std::size_t>(goodIndex2)]->setCurrentChildIndex(fitting.emotion2Index);
    // Holds both fitting looks from the start, so that a wrong face on one side cannot show the
    // look that fits on the other.
    std::vector<int> placed{fitting.emotion1Index, fitting.emotion2Index};
    const int otherLeft = oppositeLook(fitting.emotion1Index, placed);
    // The neighbour of a left face is 1 - index and that of a right face 5 - index, so a
    // goodIndex2 of 3 gives face 2.
    faces[static_cast<std::size_t>(1 - goodIndex1)]->setCurrentChildIndex(otherLeft);
    // Added so that the wrong face on the right differs from this one too.
    placed.push_back(otherLeft);
    faces[static_cast<std::size_t>(5 - goodIndex2)]->setCurrentChildIndex(
        oppositeLook(fitting.emotion2Index, placed));
    for (std::size_t i = 0; i < faces.size(); ++i) {
        auto& transform = faces[i]->transform();
        // Puts y back, since choose moves a fitting face to y 0; x stays off screen as the start
        // of the slide.
        transform.setPosition({transform.position().x, faceOriginalPositions[i].y, 0});
        GameUtil::slideX(transform, facesOriginalPosX[i], moveTime);
    }
    engine::Tweens::scale(picture->transform(), 1.0f, moveTime)
        .setEase(engine::Ease::Linear)
        .onComplete([self = engine::Ref<DetectEmotions>(this)] {
            if (self) {
                self->questionReady();
            }
        });
}

bool DetectEmotions::fits(std::size_t face) const {
    return static_cast<int>(face) == goodIndex1 || static_cast<int>(face) == goodIndex2;
}

void DetectEmotions::choose(std::size_t face) {
    // A fitting face stays in view after its tap, so a second tap on it must not count again.
    // comeIn empties the list for the next question.
    if (!canClick || std::find(usedFaces.begin(), usedFaces.end(), face) != usedFaces.end()) {
        return;
    }
    canClick = false;
    auto& tapped = faces[face]->transform();
    if (!fits(face)) {
        badAnswer();
        GameUtil::slideX(tapped, away(face), moveTime / 2)
            .onComplete([self = engine::Ref<DetectEmotions>(this)] {
                if (self) {
                    self->canClick = true;
                }
            });
        return;
    }
    acceptAnswer();
    playGoodSound();
    usedFaces.push_back(face);
    const std::size_t other = face < kLeftFaces ? 1 - face : 5 - face;
    // With the neighbour gone this side is settled, and the other answer has to come from the
    // opposite side.
    GameUtil::slideX(faces[other]->transform(), away(other), moveTime / 2);
    engine::Tweens::moveY(tapped, 0, moveTime / 2)
        .setEase(engine::Ease::Linear)
        .onComplete([self = engine::Ref<DetectEmotions>(this), face] {
            if (self) {
                // The position is read when the move has ended, so the effect appears where the
                // face came to rest.
                self->countWhenDone(self->goodEffect, self->faces[face]->transform().position());
            }
        });
}

}  // namespace VeskUtils::Games
