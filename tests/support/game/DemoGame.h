#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Json.h"
#include "src/gametoolkit/QuestionGame.h"

namespace vesk::test {

// A game that lives only in the tests, to show the common life of a game: a sample colour
// above three cards; the card of the sample's colour is the good answer.
class DemoGame final : public VeskUtils::GameUtil::QuestionGame {
public:
    static void describe(engine::Fields<DemoGame>& f);
    // The type name "DemoGame", for scene files.
    static void registerType();

    engine::Ref<engine::SpriteRenderer> sample;
    std::vector<engine::Ref<engine::SpriteRenderer>> cards;

protected:
    void prepare() override;
    void ask() override;

private:
    void choose(engine::SpriteRenderer& card);

    std::vector<float> restHeights_;
};

// The objects of the demo game's scene (its camera apart), with the product's shared effects;
// `levels` of `answersPerLevel` each.
engine::Json demoGameObjects(int levels = 2, int answersPerLevel = 2);
// The card of the sample's colour, once every card has come in.
engine::SceneObject* pickDemoCard(engine::Scene& scene);

}  // namespace vesk::test
