#pragma once

#include "engine/core/Event.h"
#include "engine/scene/BoundCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

// Raises onClick when pressed and released over it while interactable, then makes the calls
// its scene file binds to "onClick".
class Button final : public Selectable, public PointerClickHandler {
public:
    static void describe(Fields<Button>& f);

    Event<> onClick;

    void onPointerClick(const PointerEventData& pointer) override;

private:
    BoundCalls<> boundClick_;
};

}  // namespace engine
