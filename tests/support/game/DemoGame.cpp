/*
 * Implements a small colour-matching question game and builds the scene objects it runs in.
 * prepare notes where the cards rest and makes them clickable, ask deals colours and drops the
 * cards in, and choose judges a click by comparing colours. demoGameObjects and pickDemoCard rely
 * on the same object names, so a test can create the game and then find the right card to click.
 */
#include "tests/support/game/DemoGame.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tweens.h"

namespace vesk::test {

namespace {

// The colours must differ from each other, or two cards could match the sample. There must be at
// least as many as there are cards, since ask gives each card its own.
const std::array<engine::Color, 4> kPalette = {
    engine::Color{0.9f, 0.2f, 0.2f, 1}, engine::Color{0.2f, 0.6f, 0.9f, 1},
    engine::Color{0.3f, 0.8f, 0.3f, 1}, engine::Color{0.95f, 0.8f, 0.2f, 1}};
constexpr float kEntryHeight = 7.0f;
constexpr float kEntrySeconds = 0.3f;

}  // namespace

void DemoGame::describe(engine::Fields<DemoGame>& f) {
    // The field names are the keys that demoGameObjects writes, so the two change together.
    f.inherit<QuestionGame>().field("sample", &DemoGame::sample).field("cards", &DemoGame::cards);
}

void DemoGame::registerType() {
    engine::ComponentRegistry::instance().add<DemoGame>("DemoGame");
}

void DemoGame::prepare() {
    for (const auto& card : cards) {
        // Read before ask lifts the cards, or the raised height would be taken for the resting
        // one. The order follows cards, so one index serves both.
        restHeights_.push_back(card->transform().position().y);
        addAnswer(card->sceneObject(),
                  [this, renderer = card](engine::SceneObject&) { choose(*renderer); });
    }
}

void DemoGame::ask() {
    std::array<int, kPalette.size()> colours = {0, 1, 2, 3};
    // Shuffles from the end, swapping each place with itself or an earlier one. If the first draw,
    // for i = 3, is 1, then {0, 1, 2, 3} becomes {0, 3, 2, 1}.
    for (size_t i = colours.size() - 1; i > 0; --i) {
        std::swap(colours[i], colours[engine::Random::range(0, static_cast<int>(i) + 1)]);
    }
    // Drawn from the cards, not the palette, so the sample's colour is on a card. With three
    // cards, colours[3] goes unused in that question.
    const int good = engine::Random::range(0, static_cast<int>(cards.size()));
    sample->setColor(kPalette[colours[good]]);
    for (size_t i = 0; i < cards.size(); ++i) {
        cards[i]->setColor(kPalette[colours[i]]);
        auto& transform = cards[i]->transform();
        engine::Vector3 at = transform.position();
        // The card jumps to the entry height and slides back to its own. One resting at -1 falls 8
        // units in 0.3 seconds.
        transform.setPosition({at.x, kEntryHeight, at.z});
        auto& entry = engine::Tweens::moveY(transform, restHeights_[i], kEntrySeconds);
        // The entries start together and last equally long, so only the last card reports, once
        // per question. The game may be gone by then, hence the checked reference instead of a
        // bare this.
        if (i + 1 == cards.size()) {
            entry.onComplete([self = engine::Ref<DemoGame>(this)] {
                if (self) {
                    self->questionReady();
                }
            });
        }
    }
}

void DemoGame::choose(engine::SpriteRenderer& card) {
    if (!canClick) {
        return;
    }
    // Exact comparison of floats works here because both colours are set from the same palette
    // entry.
    if (card.color() == sample->color()) {
        goodAnswer(card.transform().position());
        return;
    }
    badAnswer();
    engine::Tweens::shakePosition(card.transform(), 0.3f);
}

engine::Json demoGameObjects(int levels, int answersPerLevel) {
    engine::Json objects = engine::Json::array();
    const auto sprite = [](const std::string& name, float x, float y) {
        return engine::Json{{"name", name},
                            {"transform", {{"position", {x, y, 0}}}},
                            {"components",
                             {{{"type", "SpriteRenderer"}, {"sprite", "Sprites/Capitol/lesson"}},
                              {{"type", "BoxCollider2D"}, {"size", {1.5, 1.5}}}}}};
    };
    objects.push_back(sprite("Sample", 0, 3));
    engine::Json cards = engine::Json::array();
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Card" + std::to_string(i);
        // Places the cards at x = -4, 0 and 4, in a row below the sample.
        objects.push_back(sprite(name, -4.0f + 4.0f * static_cast<float>(i), -1));
        // The game refers to its cards by object name, so the same string goes into both lists.
        cards.push_back(name);
    }
    objects.push_back({{"name", "Game"},
                       {"components",
                        {{{"type", "DemoGame"},
                          {"sample", "Sample"},
                          {"cards", cards},
                          {"goodEffect", "GoodAnswerEffect"},
                          {"endEffect", "CelebrationEffect"},
                          {"levels", levels},
                          {"answersPerLevel", answersPerLevel}}}}});
    return objects;
}

engine::SceneObject* pickDemoCard(engine::Scene& scene) {
    auto* sample = scene.find("Sample");
    if (!sample) {
        return nullptr;
    }
    const engine::Color wanted = sample->getComponent<engine::SpriteRenderer>()->color();
    for (int i = 0; i < 3; ++i) {
        auto* card = scene.find("Card" + std::to_string(i));
        // A card that matches but is still moving gives null, as a missing sample does, so a
        // caller can step frames and ask again until the card has settled.
        if (card && card->getComponent<engine::SpriteRenderer>()->color() == wanted &&
            !engine::Tweens::isTweening(*card)) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace vesk::test
