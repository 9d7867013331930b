/*
 * Resumes a coroutine once, taking any error out of its promise before rethrowing it.
 */
#include "engine/core/Routine.h"

namespace engine {

bool Routine::step() {
    if (done()) {
        return false;
    }
    handle_.resume();
    if (auto error = std::exchange(handle_.promise().error, nullptr)) {
        std::rethrow_exception(error);
    }
    return !handle_.done();
}

}  // namespace engine
