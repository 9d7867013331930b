/*
 * Begins the services' initialisation in start(), then polls their state in update() and raises
 * the event on the first state other than Initializing.
 */
#include "src/app/ServicesInit.h"

#include "engine/core/Console.h"
#include "engine/core/Runtime.h"
#include "engine/platform/OnlineServices.h"

namespace VeskUtils::Interface {

namespace {

engine::OnlineServices& services() {
    return engine::Runtime::current().system<engine::OnlineServices>();
}

}  // namespace

void ServicesInit::start() {
    try {
        services().initialize();
    } catch (const std::exception& e) {
        // Logged and not passed on, so update() still polls and reports an outcome to the
        // subscribers.
        engine::Console::exception(e);
    }
}

void ServicesInit::update() {
    if (_dispatched) {
        return;
    }
    const engine::ServicesState state = services().state();
    if (state == engine::ServicesState::Initializing) {
        return;
    }
    // Set before the event is raised, so that a subscriber that throws does not cause a second
    // report.
    _dispatched = true;
    ServicesInitComplete(state == engine::ServicesState::Initialized);
}

}  // namespace VeskUtils::Interface
