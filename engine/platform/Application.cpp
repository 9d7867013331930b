#include "engine/platform/Application.h"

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

}  // namespace engine
