#pragma once

#include <cstdint>

#include "engine/core/FrameSystem.h"

namespace engine {

enum class ServicesState { Uninitialized, Initializing, Initialized };

const char* servicesStateName(ServicesState state);

// The engine's online services, reached as Runtime::current().system<OnlineServices>(). Their
// start is asynchronous: initialize() returns at once and the state turns Initialized at the
// start of a later frame. There is nothing to reach on this platform, so it always succeeds.
class OnlineServices final : public FrameSystem {
public:
    void initialize();
    ServicesState state() const noexcept { return state_; }

    void beginFrame() override;

private:
    ServicesState state_ = ServicesState::Uninitialized;
    std::int64_t requestedFrame_ = 0;
};

}  // namespace engine
