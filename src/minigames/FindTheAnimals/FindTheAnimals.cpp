/*
 * Runs a matching game in which animals slide in on the right and one of them belongs to a
 * blinking shadow. prepare stores resting places and scales and draws the kinds to be used; ask
 * sends the previous animals out, if there were any, and comeIn deals new ones. After their slide,
 * startBlinking opens the question and update toggles the shadow's colour. A tap goes to choose,
 * and a right one on to found. A kind is an index shared by animals, animalShadows and the
 * children of a slot.
 */
#include "src/minigames/FindTheAnimals/FindTheAnimals.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "src/gametoolkit/EffectSpawner.h"

namespace VeskUtils::Games {

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
// The first change of colour comes sooner than the rest.
constexpr double kFirstBlink = 0.1;
// The short breath between the animals leaving and the next coming.
constexpr float kBetweenAsks = 0.01f;

// Works on its own copy of the text. The lambda takes unsigned char because std::tolower is
// undefined for negative char values.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void FindTheAnimals::describe(engine::Fields<FindTheAnimals>& f) {
    f.inherit<QuestionGame>()
        .field("goodFirstEffect", &FindTheAnimals::goodFirstEffect)
        .field("badEffect", &FindTheAnimals::badEffect)
        .field("animals", &FindTheAnimals::animals)
        .field("animalShadows", &FindTheAnimals::animalShadows)
        .field("rightSideAnimals", &FindTheAnimals::rightSideAnimals)
        .field("animalsToAsk", &FindTheAnimals::animalsToAsk)
        .field("rightSideAnimalsOutsidePosX", &FindTheAnimals::rightSideAnimalsOutsidePosX)
        .field("moveTime", &FindTheAnimals::moveTime)
        .field("animalShadowBlinkTime", &FindTheAnimals::animalShadowBlinkTime)
        .field("fadeColor", &FindTheAnimals::fadeColor);
}

void registerFindTheAnimals() {
    engine::ComponentRegistry::instance().add<FindTheAnimals>("FindTheAnimals");
}

void FindTheAnimals::prepare() {
    rndAnimal = std::make_unique<GameUtil::Randomizer>(animals, true);
    for (std::size_t i = 0; i < rightSideAnimals.size(); ++i) {
        auto& slot = rightSideAnimals[i]->transform();
        // The resting place must be stored before leave runs, since leave reads y and z from it by
        // index.
        rightSideAnimalOriginalPositions.push_back(slot.position());
        leave(slot, i, 0);
        addAnswer(rightSideAnimals[i]->sceneObject(),
                  [this, i](engine::SceneObject&) { choose(i); });
    }
    for (const auto& shadow : animalShadows) {
        animalsOriginalScale.push_back(shadow->transform().localScale());
        shadow->transform().setLocalScale({0, 0, 0});
    }
    // The kinds drawn here are the pool for the whole game, both for questions and for wrong
    // animals.
    for (int i = 0; i < animalsToAsk; ++i) {
        const int kind = rndAnimal->getRandom();
        animalShadows[static_cast<std::size_t>(kind)]->sceneObject().setActive(true);
        selectedAnimalIndexes.push_back(kind);
    }
    // Both randomizers give positions in selectedAnimalIndexes, not kinds: with six drawn, 0 to 5.
    const int last = static_cast<int>(selectedAnimalIndexes.size()) - 1;
    rndSelectedAnimal = std::make_unique<GameUtil::Randomizer>(0, last, true);
    rndBadSelectedAnimal = std::make_unique<GameUtil::Randomizer>(0, last, true);
    answersPerLevel = animalsToAsk;
}

void FindTheAnimals::leave(engine::Transform& slot, std::size_t index, float seconds) {
    const engine::Vector3 rest = rightSideAnimalOriginalPositions[index];
    const engine::Vector3 away{rightSideAnimalsOutsidePosX, rest.y, rest.z};
    if (seconds <= 0) {
        slot.setPosition(away);
        return;
    }
    engine::Tweens::move(slot, away, seconds).setEase(engine::Ease::InOutQuad);
}

void FindTheAnimals::ask() {
    // On the first ask the slots still stand outside from prepare, so nothing has to leave. comeIn
    // raises the counter.
    if (animalsAsked == 0) {
        comeIn();
        return;
    }
    for (std::size_t i = 0; i < rightSideAnimals.size(); ++i) {
        leave(rightSideAnimals[i]->transform(), i, moveTime);
    }
    // The wait is a little longer than the slide out, 1.01 seconds for a moveTime of 1, so the two
    // slides of a slot don't overlap.
    startRoutine(after(moveTime + kBetweenAsks, &FindTheAnimals::comeIn));
}

engine::Routine FindTheAnimals::after(double seconds, void (FindTheAnimals::*then)()) {
    co_yield engine::wait::seconds(seconds);
    (this->*then)();
}

void FindTheAnimals::comeIn() {
    ++animalsAsked;
    alreadyClicked.clear();
    currentAnimalIndex =
        selectedAnimalIndexes[static_cast<std::size_t>(rndSelectedAnimal->getRandom())];
    goodRightAnimalIndex = engine::Random::range(0, static_cast<int>(rightSideAnimals.size()));
    // Starting with the asked kind keeps it out of the wrong slots. If 2 is asked, a drawn 2 is
    // refused; a drawn 4 is taken and then refused for the next slot. The loop ends only if the
    // pool has at least as many different kinds as there are slots.
    std::vector<int> used{currentAnimalIndex};
    for (std::size_t i = 0; i < rightSideAnimals.size(); ++i) {
        int kind = currentAnimalIndex;
        if (static_cast<int>(i) != goodRightAnimalIndex) {
            do {
                kind = selectedAnimalIndexes[static_cast<std::size_t>(
                    rndBadSelectedAnimal->getRandom())];
            } while (std::find(used.begin(), used.end(), kind) != used.end());
            used.push_back(kind);
        }
        auto& slot = *rightSideAnimals[i];
        // A slot tapped wrongly or flown to its shadow was switched off in the last round.
        slot.sceneObject().setActive(true);
        slot.setCurrentChildIndex(kind);
        engine::Tweens::move(slot.transform(), rightSideAnimalOriginalPositions[i], moveTime)
            .setEase(engine::Ease::InOutQuad);
    }
    for (std::size_t i = 0; i < animalShadows.size(); ++i) {
        engine::Tweens::scale(animalShadows[i]->transform(), animalsOriginalScale[i], moveTime)
            .setEase(engine::Ease::Linear);
    }
    startRoutine(after(moveTime, &FindTheAnimals::startBlinking));
}

void FindTheAnimals::startBlinking() {
    const auto asked = static_cast<std::size_t>(currentAnimalIndex);
    blinking_ = animalShadows[asked];
    // At time 10 the first change is due at 10.1, and the next, with the default
    // animalShadowBlinkTime, about 0.2 later.
    nextBlink_ = engine::Time::time() + kFirstBlink;
    engine::Console::log("Animal asked: " + animals[asked]->name());
    questionReady();
}

void FindTheAnimals::update() {
    if (!blinking_ || engine::Time::time() < nextBlink_) {
        return;
    }
    // A colour that isn't exactly white turns white, so fadeColor must differ from white for a
    // blink to show.
    blinking_->setColor(blinking_->color() == kWhite ? fadeColor : kWhite);
    nextBlink_ = engine::Time::time() + animalShadowBlinkTime;
}

void FindTheAnimals::stopBlinking() {
    if (blinking_) {
        // The blink may stop while the shadow is faded, so its full colour is put back.
        blinking_->setColor(kWhite);
    }
    blinking_ = nullptr;
}

void FindTheAnimals::choose(std::size_t slot) {
    if (!canClick ||
        std::find(alreadyClicked.begin(), alreadyClicked.end(), slot) != alreadyClicked.end()) {
        return;
    }
    auto& shown = *rightSideAnimals[slot];
    const auto asked = static_cast<std::size_t>(currentAnimalIndex);
    // The names decide, not goodRightAnimalIndex, so a slot's children must be named like the
    // entries of animals, apart from upper and lower case.
    if (lower(shown.CurrentChild()->name()) == lower(animals[asked]->name())) {
        found(slot);
        return;
    }
    badAnswer();
    alreadyClicked.push_back(slot);
    GameUtil::spawnEffect(badEffect, shown.transform().position());
    shown.sceneObject().setActive(false);
}

void FindTheAnimals::found(std::size_t slot) {
    stopBlinking();
    acceptAnswer();
    playGoodSound();
    auto& transform = rightSideAnimals[slot]->transform();
    GameUtil::spawnEffect(goodEffect, transform.position());
    const auto asked = static_cast<std::size_t>(currentAnimalIndex);
    const engine::Vector3 shadow = animalShadows[asked]->transform().position();
    // The handler holds its own copies of slot, asked and shadow, so it doesn't depend on
    // currentAnimalIndex when the flight ends.
    engine::Tweens::move(transform, shadow, moveTime)
        .setEase(engine::Ease::InOutQuad)
        .onComplete([self = engine::Ref<FindTheAnimals>(this), slot, asked, shadow] {
            if (!self) {
                return;
            }
            self->rightSideAnimals[slot]->sceneObject().setActive(false);
            self->animals[asked]->setActive(true);
            self->countWhenDone(self->goodFirstEffect, shadow);
        });
}

}  // namespace VeskUtils::Games
