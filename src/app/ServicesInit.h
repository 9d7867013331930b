#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace VeskUtils::Interface {

// Starts the engine's online services and reports once when their start has ended: true when
// they ended up initialised.
class ServicesInit final : public engine::Component {
public:
    engine::Event<bool> ServicesInitComplete;
    bool dispatched() const noexcept { return _dispatched; }

protected:
    void start() override;
    void update() override;

private:
    bool _dispatched = false;
};

}  // namespace VeskUtils::Interface
