#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "src/ui/InterfaceCanvasElement.h"

namespace VeskUtils::Interface::UI {

// The table of contents over the main menu. While it is shown the scene behind it takes no
// pointer events; its close button hides it.
class CuprinsCanvas final : public InterfaceCanvasElement {
public:
    static void describe(engine::Fields<CuprinsCanvas>& fields);

    engine::Ref<engine::Button> closeButton;

    void Activate() override;
    // Hides the canvas and tells ElementClosed 0.1 s later.
    void closeMe() override;

protected:
    void start() override;

private:
    engine::Routine dispatchClosedLater();
};

}  // namespace VeskUtils::Interface::UI
