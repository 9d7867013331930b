/*
 * Names the key changes that the keyboard monitor reports to listeners.
 */
#pragma once

namespace VeskUtils::Events {

enum class KeyboardEventType { UP = 0, DOWN = 1, PRESSED = 2 };

}  // namespace VeskUtils::Events
