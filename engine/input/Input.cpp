/*
 * Finds the current runtime's input system afresh on each call and reads from it.
 */
#include "engine/input/Input.h"

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

namespace engine {

InputSystem& Input::system() {
    return Runtime::current().system<InputSystem>();
}

// The reference points into the system's list, which the next beginFrame() rewrites.
const Touch& Input::getTouch(int index) {
    const auto& all = system().touches();
    if (index < 0 || index >= static_cast<int>(all.size())) {
        throw ArgumentOutOfRangeError("index", "Index out of bounds.");
    }
    return all[static_cast<std::size_t>(index)];
}

}  // namespace engine
