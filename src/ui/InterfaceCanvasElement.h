#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"

namespace VeskUtils::Interface::UI {

// The base of the overlay canvases (settings, message box, table of contents): shown by
// Activate(), hidden by closeMe(), which tells ElementClosed once it has closed.
class InterfaceCanvasElement : public engine::Component {
public:
    engine::Event<InterfaceCanvasElement&> ElementClosed;
    engine::Ref<engine::Canvas> canvas;

    virtual void Activate() = 0;
    virtual void closeMe() = 0;

protected:
    // Looks up the element's canvas.
    void awake() override;
    virtual void dispatchClosed();
};

}  // namespace VeskUtils::Interface::UI
