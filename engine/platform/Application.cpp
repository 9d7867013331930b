/*
 * Answers questions about the running process from the system and the build, and keeps one atomic
 * flag for background running, off at start. quit() hands the request to the current runtime.
 */
#include "engine/platform/Application.h"

#include <unistd.h>

#include <atomic>
#include <system_error>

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

std::filesystem::path Application::executable() {
    // The overload taking an error code reports an unreadable link without throwing.
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

std::int32_t Application::processId() {
    return static_cast<std::int32_t>(::getpid());
}

}  // namespace engine
