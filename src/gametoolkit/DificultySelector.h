#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface {

// The choice of difficulty before a chapter's game: one click, taken while no scene loads, sets
// the difficulty and goes on with the chapter.
class DificultySelector final : public engine::Component {
public:
    static void describe(engine::Fields<DificultySelector>& f);

    bool clicked = false;
    engine::Ref<engine::SceneObject> medieButton;
    engine::Ref<engine::SceneObject> mareButton;

protected:
    void start() override;

private:
    void choose(int difficulty);
};

}  // namespace VeskUtils::Interface
