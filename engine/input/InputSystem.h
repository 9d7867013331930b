#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

// The state of mouse, touches and keys for the current frame. Backends post events between
// frames; at the start of each frame they are applied in order, so a press and a release that
// arrive together both show in that frame. The first finger also drives mouse button 0 and the
// pointer, and mouse button 0 shows as a touch while no finger is down, so code written for
// either kind of pointer works with both.
class InputSystem final : public FrameSystem {
public:
    static constexpr int kMouseButtons = 3;

    void post(InputEvent event);
    // Raised at the start of each frame before the posted events are applied; a source that
    // plays events at chosen frames posts them here.
    Event<InputSystem&> collecting;

    void beginFrame() override;

    bool mouseButton(int button) const;
    bool mouseButtonDown(int button) const;
    bool mouseButtonUp(int button) const;
    Vector2 pointerPosition() const noexcept { return pointer_; }
    Vector2 pointerDelta() const noexcept { return pointer_ - pointerAtStart_; }
    // The pointer last moved with a finger rather than the mouse: once the finger is lifted
    // nothing is under it any more.
    bool pointerFromTouch() const noexcept { return pointerFromTouch_; }

    const std::vector<Touch>& touches() const noexcept { return touches_; }

    bool key(KeyCode key) const { return held_[index(key)]; }
    bool keyDown(KeyCode key) const { return down_[index(key)]; }
    bool keyUp(KeyCode key) const { return up_[index(key)]; }
    bool anyKey() const { return held_.any(); }
    bool anyKeyDown() const { return down_.any(); }
    // Text typed this frame, UTF-8; a backspace shows as '\b', Return as '\n'.
    const std::string& typedText() const noexcept { return typed_; }

    // Asked for by whatever takes typing (a text field being edited); a backend opens its text
    // input (the on-screen keyboard on phones) while it is asked for.
    void setTextInputWanted(bool wanted) noexcept { textInputWanted_ = wanted; }
    bool textInputWanted() const noexcept { return textInputWanted_; }
    // Lets go of every key, button and finger in the next frame, as when the window loses focus.
    void releaseAll();

    void setSimulateMouseWithTouches(bool on) noexcept { mouseFromTouch_ = on; }
    bool simulateMouseWithTouches() const noexcept { return mouseFromTouch_; }
    void setSimulateTouchWithMouse(bool on) noexcept { touchFromMouse_ = on; }
    bool simulateTouchWithMouse() const noexcept { return touchFromMouse_; }

private:
    static constexpr std::size_t kKeySlots = 512;
    static std::size_t index(KeyCode key);
    static int checkedButton(int button);

    void startFrame();
    void apply(const InputEvent& event);
    void applyButton(int button, bool down, Vector2 position);
    void applyKey(KeyCode key, bool down);
    void applyTouch(const InputEvent& event);
    void reportTouches();

    std::vector<InputEvent> queue_;
    std::bitset<kKeySlots> held_;
    std::bitset<kKeySlots> down_;
    std::bitset<kKeySlots> up_;
    Vector2 pointer_;
    Vector2 pointerAtStart_;
    std::string typed_;
    std::vector<Touch> fingers_;
    std::vector<Touch> touches_;
    std::optional<int> primaryFinger_;
    bool pointerFromTouch_ = false;
    bool textInputWanted_ = false;
    bool mouseFromTouch_ = true;
    bool touchFromMouse_ = true;
};

}  // namespace engine
