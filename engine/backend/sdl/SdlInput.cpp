/*
 * Turns SDL events into the engine's input events and posts them to an InputSystem. postInput
 * picks the branch by event type, sending keys through postKey and keyCodeOf, fingers through
 * postTouch, and mouse and text events straight on. Nothing about held keys or buttons is kept
 * here, as that state belongs to the InputSystem. syncTextInput works the other way round,
 * bringing SDL's text input in line with what the InputSystem wants.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Keys that keyCodeOf cannot take over by number: SDL gives keys without a character codes far
// above 127, so each needs an entry here. The map is built on the first call and shared by later
// ones.
const std::unordered_map<std::int32_t, KeyCode>& namedKeys() {
    static const std::unordered_map<std::int32_t, KeyCode> keys{
        {SDLK_KP_0, KeyCode::Keypad0},
        {SDLK_KP_1, KeyCode::Keypad1},
        {SDLK_KP_2, KeyCode::Keypad2},
        {SDLK_KP_3, KeyCode::Keypad3},
        {SDLK_KP_4, KeyCode::Keypad4},
        {SDLK_KP_5, KeyCode::Keypad5},
        {SDLK_KP_6, KeyCode::Keypad6},
        {SDLK_KP_7, KeyCode::Keypad7},
        {SDLK_KP_8, KeyCode::Keypad8},
        {SDLK_KP_9, KeyCode::Keypad9},
        {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
        {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
        {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
        {SDLK_KP_MINUS, KeyCode::KeypadMinus},
        {SDLK_KP_PLUS, KeyCode::KeypadPlus},
        {SDLK_KP_ENTER, KeyCode::KeypadEnter},
        {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_INSERT, KeyCode::Insert},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_PAGEUP, KeyCode::PageUp},
        {SDLK_PAGEDOWN, KeyCode::PageDown},
        {SDLK_F1, KeyCode::F1},
        {SDLK_F2, KeyCode::F2},
        {SDLK_F3, KeyCode::F3},
        {SDLK_F4, KeyCode::F4},
        {SDLK_F5, KeyCode::F5},
        {SDLK_F6, KeyCode::F6},
        {SDLK_F7, KeyCode::F7},
        {SDLK_F8, KeyCode::F8},
        {SDLK_F9, KeyCode::F9},
        {SDLK_F10, KeyCode::F10},
        {SDLK_F11, KeyCode::F11},
        {SDLK_F12, KeyCode::F12},
        {SDLK_F13, KeyCode::F13},
        {SDLK_F14, KeyCode::F14},
        {SDLK_F15, KeyCode::F15},
        {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
        {SDLK_CAPSLOCK, KeyCode::CapsLock},
        {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_LGUI, KeyCode::LeftWindows},
        {SDLK_RGUI, KeyCode::RightWindows},
        {SDLK_MODE, KeyCode::AltGr},
        {SDLK_HELP, KeyCode::Help},
        {SDLK_PRINTSCREEN, KeyCode::Print},
        {SDLK_SYSREQ, KeyCode::SysReq},
        {SDLK_PAUSE, KeyCode::Pause},
        {SDLK_MENU, KeyCode::Menu},
        {SDLK_CLEAR, KeyCode::Clear},
        {SDLK_AC_BACK, KeyCode::Escape},
    };
    return keys;
}

// SDL counts left, middle, right as 1, 2, 3, while the engine has right as 1 and middle as 2, so
// the numbers cannot just be shifted. Other buttons, such as the side ones, give -1, which
// postInput drops.
int mouseButtonOf(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

void postTouch(const SDL_TouchFingerEvent& f, TouchPhase phase, InputSystem& input, int width,
               int height) {
    // SDL reports fingers as fractions of the window with y pointing down, unlike the mouse's
    // pixels. On a screen 800 high, a y of 0.25 becomes (1 - 0.25) * 800 = 600 pixels from the
    // bottom.
    const Vector2 at{f.x * static_cast<float>(width), (1 - f.y) * static_cast<float>(height)};
    input.post(InputEvent::touch(static_cast<int>(f.fingerId), phase, at));
}

void postKey(const SDL_KeyboardEvent& event, InputSystem& input) {
    const KeyCode key = keyCodeOf(event.keysym.sym);
    // Keys without an engine counterpart post nothing, neither for the press nor for the release.
    if (key == KeyCode::None) {
        return;
    }
    // The repeat count is zero for a first press and for a release, so a held key posts one change
    // each way and its repeats do not look like new presses.
    if (event.repeat == 0) {
        input.post(InputEvent::keyChange(key, event.type == SDL_KEYDOWN));
    } else if (key == KeyCode::Backspace && event.type == SDL_KEYDOWN) {
        // A held backspace keeps deleting in a text being edited.
        input.post(InputEvent::typed("\b"));
    }
}

}  // namespace

KeyCode keyCodeOf(std::int32_t sdlKey) {
    // Printable keys and the few control keys below 128 share their ASCII codes with SDL.
    if (sdlKey > 0 && sdlKey < 128) {
        const auto key = static_cast<KeyCode>(sdlKey);
        // The cast accepts any number, even one that no key has. An empty name marks such a number
        // as unknown.
        return keyCodeName(key).empty() ? KeyCode::None : key;
    }
    const auto found = namedKeys().find(sdlKey);
    // Zero and negative codes also end up here and, having no entry, give None.
    return found == namedKeys().end() ? KeyCode::None : found->second;
}

void postInput(const SDL_Event& event, InputSystem& input, int screenWidth, int screenHeight) {
    // SDL counts mouse rows from the top, so y is turned over: at a height of 600, y = 0 becomes
    // 600 and y = 599 becomes 1. The height must be in the same units as SDL's mouse positions.
    const auto flip = [screenHeight](int x, int y) {
        return Vector2{static_cast<float>(x), static_cast<float>(screenHeight - y)};
    };
    switch (event.type) {
        case SDL_MOUSEMOTION:
            input.post(InputEvent::pointerMove(flip(event.motion.x, event.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const int button = mouseButtonOf(event.button.button); button >= 0) {
                input.post(InputEvent::mouseButton(button, event.type == SDL_MOUSEBUTTONDOWN,
                                                   flip(event.button.x, event.button.y)));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            postKey(event.key, input);
            break;
        // Characters come from this event and not from key presses, since SDL has already applied
        // the layout and shift state. It arrives only while text input is on, which syncTextInput
        // controls.
        case SDL_TEXTINPUT:
            input.post(InputEvent::typed(event.text.text));
            break;
        case SDL_FINGERDOWN:
            postTouch(event.tfinger, TouchPhase::Began, input, screenWidth, screenHeight);
            break;
        case SDL_FINGERMOTION:
            postTouch(event.tfinger, TouchPhase::Moved, input, screenWidth, screenHeight);
            break;
        case SDL_FINGERUP:
            postTouch(event.tfinger, TouchPhase::Ended, input, screenWidth, screenHeight);
            break;
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may never arrive here, so
            // without this a key could stay held.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.releaseAll();
            }
            break;
        default:
            break;
    }
}

void syncTextInput(const InputSystem& input) {
    // SDL's own state is compared with the wanted one, so this can be called over and over and
    // reaches SDL's start or stop only when the two differ.
    const bool active = SDL_IsTextInputActive() == SDL_TRUE;
    if (input.textInputWanted() && !active) {
        SDL_StartTextInput();
    } else if (!input.textInputWanted() && active) {
        SDL_StopTextInput();
    }
}

}  // namespace engine
