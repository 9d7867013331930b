#pragma once

#include <cstdint>

#include "engine/input/KeyCode.h"

union SDL_Event;

namespace engine {

class InputSystem;

// The engine's key for an SDL key; None for keys the engine does not know. The Android back key
// reports as Escape.
KeyCode keyCodeOf(std::int32_t sdlKey);

// Hands one SDL event to the input state as the engine's input events, with positions in pixels
// from the lower-left corner of a screen `screenHeight` pixels high. Other events are ignored.
// Losing the window's focus lets go of everything held.
void postInput(const SDL_Event& event, InputSystem& input, int screenWidth, int screenHeight);

// Starts or stops SDL's text input (the on-screen keyboard on phones) as the input system asks.
void syncTextInput(const InputSystem& input);

}  // namespace engine
