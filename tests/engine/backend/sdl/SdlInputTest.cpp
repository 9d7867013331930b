/*
 * Turns hand-built SDL events into engine input and checks what the input queries report. Each
 * test feeds events for a 1280 x 720 screen into the input system and then steps the headless
 * driver, after which the queries are read. No SDL window or event queue takes part.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class SdlInputTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    // Declared after the driver, so the input system is looked up once the driver exists.
    InputSystem& input = Input::system();

    void feed(const SDL_Event& event) { postInput(event, input, 1280, 720); }
    // The event starts zeroed and only the key code identifies the key; repeat marks the presses
    // that a held key keeps sending.
    static SDL_Event key(SDL_Keycode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = code;
        return e;
    }
};

TEST_F(SdlInputTest, KeysArriveByTheirEngineCodes) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    for (const Case& c : {Case{SDLK_a, KeyCode::A}, Case{SDLK_ESCAPE, KeyCode::Escape},
                          Case{SDLK_AC_BACK, KeyCode::Escape}, Case{SDLK_RETURN, KeyCode::Return},
                          Case{SDLK_5, KeyCode::Alpha5}, Case{SDLK_KP_5, KeyCode::Keypad5},
                          Case{SDLK_LEFT, KeyCode::LeftArrow}, Case{SDLK_F11, KeyCode::F11},
                          Case{SDLK_DELETE, KeyCode::Delete}}) {
        // Each key is pressed and released in steps of its own, so the next case starts with
        // nothing held. Escape appears twice in the table and needs this to count as newly pressed
        // the second time.
        feed(key(c.sdl, true));
        driver.step();
        EXPECT_TRUE(Input::getKeyDown(c.key)) << keyCodeName(c.key);
        feed(key(c.sdl, false));
        driver.step();
        EXPECT_TRUE(Input::getKeyUp(c.key)) << keyCodeName(c.key);
    }
}

TEST_F(SdlInputTest, AHeldBackspaceKeepsDeletingButOtherRepeatsPressNothing) {
    feed(key(SDLK_BACKSPACE, true));
    driver.step();
    EXPECT_EQ(Input::inputString(), "\b");
    // Both events are marked as repeats. Backspace was pressed before, so it types another \b
    // without counting as a new press; x was never pressed, so its repeat neither types nor holds
    // anything.
    feed(key(SDLK_BACKSPACE, true, true));
    feed(key(SDLK_x, true, true));
    driver.step();
    EXPECT_EQ(Input::inputString(), "\b");
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Backspace));
    EXPECT_TRUE(Input::getKey(KeyCode::Backspace));
    EXPECT_FALSE(Input::getKey(KeyCode::X));
}

TEST_F(SdlInputTest, PointsAreCountedFromTheLowerLeftCorner) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_RIGHT;
    press.button.x = 100;
    press.button.y = 20;
    feed(press);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 3;
    finger.tfinger.x = 0.25f;
    finger.tfinger.y = 0.25f;
    feed(finger);
    driver.step();
    EXPECT_TRUE(Input::getMouseButtonDown(1));
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL gives finger positions as shares of the window, counted from the top: x = 0.25 x 1280 =
    // 320 and y = 720 - 0.25 x 720 = 540.
    EXPECT_EQ(Input::getTouch(0).position, (Vector2{320, 540}));
}

TEST_F(SdlInputTest, LosingTheFocusLetsGoOfEverythingHeld) {
    feed(key(SDLK_LCTRL, true));
    driver.step();
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up event is fed, so the release seen after the next step can come only from the lost
    // focus.
    feed(focus);
    driver.step();
    EXPECT_TRUE(Input::getKeyUp(KeyCode::LeftControl));
    EXPECT_FALSE(Input::anyKey());
}

}  // namespace
}  // namespace engine
