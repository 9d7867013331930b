#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventSystem.h"

namespace VeskUtils::Interface {

// Quits the application when clicked, and on Escape (the device's back key).
class InterfaceCloseButton final : public engine::Component {
public:
    static void describe(engine::Fields<InterfaceCloseButton>& fields);

    static void CloseApp();

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<VeskUtils::Events::MouseEventSystem> mouseEventSystem;

protected:
    void start() override;
    void update() override;
};

}  // namespace VeskUtils::Interface
