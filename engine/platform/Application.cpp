#include "engine/platform/Application.h"

#include <unistd.h>

#include <atomic>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

std::atomic<bool> keepRunning{false};

}  // namespace

void Application::quit() {
    Runtime::current().quit();
}
bool Application::runInBackground() {
    return keepRunning;
}
void Application::setRunInBackground(bool run) {
    keepRunning = run;
}

std::string Application::version() {
    return ENGINE_APPLICATION_VERSION;
}

std::int32_t Application::processId() {
    return static_cast<std::int32_t>(::getpid());
}

}  // namespace engine
