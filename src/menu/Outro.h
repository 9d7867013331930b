#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Fields.h"
#include "src/sound/AudibleSound.h"

namespace VeskUtils::Interface {

// After a game: its spoken ending, and the choice of playing it again or going on.
class Outro final : public engine::Component {
public:
    static void describe(engine::Fields<Outro>& f);

    engine::Ref<engine::SceneObject> _continuaButton;
    engine::Ref<engine::SceneObject> _replayButton;

    // The game again.
    void Replay();
    // The chapter's next step when the game was part of a chapter, else the main menu.
    void Continue();

protected:
    void start() override;

private:
    void narrate();

    std::shared_ptr<Sound::AudibleSound> _soundClip;
    bool _canClick = true;
};

}  // namespace VeskUtils::Interface
