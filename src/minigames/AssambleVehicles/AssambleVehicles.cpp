/*
 * Runs a matching game in which one of several coloured halves completes a white one. prepare
 * records the resting places, layoutLevel parks the halves off screen, and ask picks the vehicle
 * and slides the halves in. A tap goes to choose: a wrong half slides out, and the right one
 * passes through join and turnWhole, where the halves give way to the whole vehicle before the
 * answer is counted. Tween completion callbacks lead from one step to the next, and canClick shuts
 * out taps in between.
 */
#include "src/minigames/AssambleVehicles/AssambleVehicles.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "src/gametoolkit/Slide.h"

namespace VeskUtils::Games {

namespace {

// Where the halves wait off screen: the coloured ones on the right, the white one on the left.
constexpr float kColouredAway = 12;
constexpr float kWhiteAway = -12;

// The picture of the half a half-sequence shows now.
engine::SpriteRenderer* picture(const Visual::ObjectSequence& halves) {
    // The outer child stands for the vehicle. If it holds a sequence of its own, that sequence's
    // shown child is searched for the sprite, otherwise the child itself; a missing step gives
    // null.
    const auto half = halves.CurrentChild();
    auto* pictures = half ? half->getComponent<Visual::ObjectSequence>() : nullptr;
    const auto shown = pictures ? pictures->CurrentChild() : half;
    return shown ? shown->getComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
}

void setAlpha(engine::SpriteRenderer* renderer, float alpha) {
    if (renderer) {
        renderer->setColor(renderer->color().withAlpha(alpha));
    }
}

}  // namespace

void AssambleVehicles::describe(engine::Fields<AssambleVehicles>& f) {
    f.inherit<QuestionGame>()
        .field("fullVehicle", &AssambleVehicles::fullVehicle)
        .field("whiteHalfVehicle", &AssambleVehicles::whiteHalfVehicle)
        .field("coloredHalfVehicles", &AssambleVehicles::coloredHalfVehicles)
        .field("orangeBgs", &AssambleVehicles::orangeBgs)
        .field("bg", &AssambleVehicles::bg)
        .field("moveTime", &AssambleVehicles::moveTime);
}

void registerAssambleVehicles() {
    engine::ComponentRegistry::instance().add<AssambleVehicles>("AssambleVehicles");
}

void AssambleVehicles::prepare() {
    for (std::size_t i = 0; i < coloredHalfVehicles.size(); ++i) {
        auto& slot = coloredHalfVehicles[i]->transform();
        // Must be read before layoutLevel moves the slots away. The whole position is kept because
        // layoutLevel needs its y as well as ask its x.
        coloredHalfVehicleOriginalPosX.push_back(slot.position());
        addAnswer(coloredHalfVehicles[i]->sceneObject(),
                  [this, i](engine::SceneObject&) { choose(i); });
    }
    whiteHalfVehicleOriginalPosX = whiteHalfVehicle->transform().position().x;
    // One group a level, in level order, so the position in this vector is the level number.
    randomizers_.emplace_back(0, 2, true);
    randomizers_.emplace_back(3, 6, true);
    randomizers_.emplace_back(7, 9, true);
    levels = static_cast<int>(bg->children.size());
    answersPerLevel = 1;
}

void AssambleVehicles::layoutLevel(int /*level*/) {
    for (std::size_t i = 0; i < coloredHalfVehicles.size(); ++i) {
        const engine::Vector3 rest = coloredHalfVehicleOriginalPosX[i];
        coloredHalfVehicles[i]->transform().setPosition({kColouredAway, rest.y, 0});
    }
    GameUtil::placeAtX(whiteHalfVehicle->transform(), kWhiteAway);
}

GameUtil::Randomizer& AssambleVehicles::levelRandomizer() {
    // With three groups, level 3 is clamped to index 2, so extra backgrounds would go on drawing
    // from the last group.
    return randomizers_[static_cast<std::size_t>(
        std::clamp(level(), 0, static_cast<int>(randomizers_.size()) - 1))];
}

void AssambleVehicles::showOrange(bool shown) {
    for (const auto& orange : orangeBgs) {
        orange->setActive(shown);
    }
}

void AssambleVehicles::ask() {
    fullVehicle->sceneObject().setActive(false);
    showOrange(true);
    bg->setCurrentChildIndex(level());
    auto& group = levelRandomizer();
    vehicleIndex = group.getRandom();
    fullVehicle->setCurrentChildIndex(vehicleIndex);
    fullVehicleRenderer =
        fullVehicle->CurrentChild()->getComponentInChildren<engine::SpriteRenderer>(true);
    // Makes the whole vehicle transparent almost at once, so that turnWhole can fade it in from 0.
    engine::Tweens::fade(*fullVehicleRenderer, 0, 0.001f);
    whiteHalfVehicle->setCurrentChildIndex(vehicleIndex);
    // The pictures of the last join faded out; a vehicle may come back in a later level.
    setAlpha(picture(*whiteHalfVehicle), 1);
    goodIndex = engine::Random::range(0, static_cast<int>(coloredHalfVehicles.size()));
    // Starts with the asked vehicle, so no wrong half can match it, and grows with each wrong
    // half, so no two are alike. For vehicle 4 with slot 1 good, slot 0 may draw 6, which leaves 3
    // or 5 for slot 2. The group needs at least as many vehicles as there are slots, or the redraw
    // would never end.
    std::vector<int> used{vehicleIndex};
    for (std::size_t i = 0; i < coloredHalfVehicles.size(); ++i) {
        int shown = vehicleIndex;
        if (static_cast<int>(i) != goodIndex) {
            do {
                shown = group.getRandom(true);
            } while (std::find(used.begin(), used.end(), shown) != used.end());
            used.push_back(shown);
        }
        auto& slot = *coloredHalfVehicles[i];
        slot.sceneObject().setActive(true);
        slot.setCurrentChildIndex(shown);
        setAlpha(picture(slot), 1);
        GameUtil::slideX(slot.transform(), coloredHalfVehicleOriginalPosX[i].x, moveTime);
    }
    // All the halves slide for the same moveTime, so the white one's arrival stands for the
    // arrival of all.
    GameUtil::slideX(whiteHalfVehicle->transform(), whiteHalfVehicleOriginalPosX, moveTime)
        .onComplete([self = engine::Ref<AssambleVehicles>(this)] {
            // The tween may finish after the game object is gone, so the callback holds a Ref and
            // tests it first.
            if (self) {
                self->questionReady();
            }
        });
}

void AssambleVehicles::choose(std::size_t slot) {
    if (!canClick) {
        return;
    }
    // Closed before either branch; the wrong one opens it again once its half has slid out.
    canClick = false;
    if (static_cast<int>(slot) == goodIndex) {
        join(slot);
        return;
    }
    badAnswer();
    GameUtil::slideX(coloredHalfVehicles[slot]->transform(), kColouredAway, moveTime / 2)
        .onComplete([self = engine::Ref<AssambleVehicles>(this)] {
            if (self) {
                self->canClick = true;
            }
        });
}

void AssambleVehicles::join(std::size_t slot) {
    acceptAnswer();
    showOrange(false);
    for (std::size_t i = 0; i < coloredHalfVehicles.size(); ++i) {
        if (i != slot) {
            GameUtil::slideX(coloredHalfVehicles[i]->transform(), kColouredAway, moveTime / 3);
        }
    }
    GameUtil::slideX(whiteHalfVehicle->transform(), 0, moveTime / 3);
    // Takes as long as the white half's slide, moveTime / 3 or about 0.23 at the default 0.7, so
    // both arrive together before turnWhole starts.
    engine::Tweens::move(coloredHalfVehicles[slot]->transform(), {}, moveTime / 3)
        .setEase(engine::Ease::Linear)
        .onComplete([self = engine::Ref<AssambleVehicles>(this)] {
            if (self) {
                self->turnWhole();
            }
        });
}

void AssambleVehicles::turnWhole() {
    const float seconds = moveTime / 3;
    // The halves fade out over the same time as the whole vehicle fades in, so one seems to turn
    // into the other.
    for (auto* half : {picture(*whiteHalfVehicle), picture(*coloredHalfVehicles[goodIndex])}) {
        if (half) {
            engine::Tweens::fade(*half, 0, seconds).setEase(engine::Ease::Linear);
        }
    }
    // Hidden since ask, and still transparent at this moment, so showing it causes no flash.
    fullVehicle->sceneObject().setActive(true);
    engine::Tweens::fade(*fullVehicleRenderer, 1, seconds)
        .setEase(engine::Ease::Linear)
        .onComplete([self = engine::Ref<AssambleVehicles>(this)] {
            if (self) {
                self->playGoodSound();
                self->countWhenDone(self->goodEffect, self->fullVehicle->transform().position());
            }
        });
}

}  // namespace VeskUtils::Games
