/*
 * Moves a state forward in two steps: initialize() takes the first and beginFrame() the second.
 * Further calls of initialize() change nothing.
 */
#include "engine/platform/OnlineServices.h"

#include "engine/core/Time.h"

namespace engine {

const char* servicesStateName(ServicesState state) {
    switch (state) {
        case ServicesState::Uninitialized:
            return "Uninitialized";
        case ServicesState::Initializing:
            return "Initializing";
        case ServicesState::Initialized:
            return "Initialized";
    }
    return "Unknown";
}

void OnlineServices::initialize() {
    if (state_ == ServicesState::Uninitialized) {
        state_ = ServicesState::Initializing;
        requestedFrame_ = Time::frameCount();
    }
}

void OnlineServices::beginFrame() {
    // The strict comparison rules out the requesting frame itself: a start requested in frame 7
    // completes in frame 8 at the earliest.
    if (state_ == ServicesState::Initializing && Time::frameCount() > requestedFrame_) {
        state_ = ServicesState::Initialized;
    }
}

}  // namespace engine
