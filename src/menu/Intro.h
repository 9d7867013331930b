#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"
#include "src/sound/AudibleSound.h"
#include "src/ui/ObjectSequence.h"

namespace VeskUtils::Interface {

// The spoken introduction of the game chosen in the custom menu: its picture, its narration,
// then the game; skip goes to the game at once, back to the menu.
class Intro final : public engine::Component {
public:
    static void describe(engine::Fields<Intro>& f);

    // One child per chapter, each an ObjectSequence of that chapter's intro pictures.
    engine::Ref<Visual::ObjectSequence> _introImageSequence;
    engine::Ref<engine::SceneObject> _skipButton;
    engine::Ref<engine::SceneObject> _backButton;

    void Skip();
    void DoBack();

protected:
    void start() override;

private:
    void showPicture(int chapter, int intro);
    // Once per scene: the sounds stop and the scene is left.
    void leaveFor(const std::string& scene);

    std::shared_ptr<Sound::AudibleSound> _soundClip;
    bool _canClick = true;
};

}  // namespace VeskUtils::Interface
