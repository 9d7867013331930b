/*
 * Turns scripted actions into input events posted while the input system collects. Moment methods
 * store small functions in a map keyed by frame, and play() runs the due ones, so events are
 * built, and world points resolved, at playing time rather than at scripting time. Moments hold a
 * reference to the script, so they must not outlive it, and the runtime must outlive both because
 * the destructor unsubscribes through it.
 */
#include "engine/backend/headless/ScriptedInput.h"

#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

// Rejects negative holds, which would put a release before its press; 0 is allowed and keeps both
// in one frame.
int checkedHold(int holdFrames) {
    if (holdFrames < 0) {
        throw ArgumentOutOfRangeError("holdFrames");
    }
    return holdFrames;
}

}  // namespace

ScriptedInput::ScriptedInput(Runtime& runtime) : runtime_(runtime) {
    token_ =
        runtime_.system<InputSystem>().collecting.add([this](InputSystem& input) { play(input); });
}

ScriptedInput::~ScriptedInput() {
    // The listener captures this, so it must be gone before the object is.
    runtime_.system<InputSystem>().collecting.remove(token_);
}

ScriptedInput::Moment ScriptedInput::at(std::int64_t frame) {
    // The current frame is refused too, since its input may already have been collected: during
    // frame 10, at(10) throws and at(11) is the earliest accepted. after() passes through here, so
    // after(0) fails as well.
    if (frame <= runtime_.time().frameCount) {
        throw ArgumentOutOfRangeError("frame", "A scripted action must lie in a later frame.");
    }
    return Moment(*this, frame);
}

ScriptedInput::Moment ScriptedInput::after(int frames) {
    return at(runtime_.time().frameCount + frames);
}

void ScriptedInput::play(InputSystem& input) {
    const std::int64_t frame = runtime_.time().frameCount;
    // The map is ordered by frame, so the earliest entry comes first. Comparing with <= also plays
    // entries whose frame went by without a collection, oldest first.
    while (!scheduled_.empty() && scheduled_.begin()->first <= frame) {
        // The entry leaves the map before its functions run, so if one throws, for instance a
        // world point without a camera, that frame's remaining events are dropped rather than
        // replayed.
        auto makers = std::move(scheduled_.begin()->second);
        scheduled_.erase(scheduled_.begin());
        for (const auto& make : makers) {
            input.post(make());
        }
    }
}

// Events of one frame play in the order they were added, even when different moments added them.
ScriptedInput::Moment& ScriptedInput::Moment::add(std::int64_t frame,
                                                  std::function<InputEvent()> make) {
    script_.scheduled_[frame].push_back(std::move(make));
    return *this;
}

ScriptedInput::Moment& ScriptedInput::Moment::press(const ScriptPoint& at, int button) {
    return add(frame_, [at, button] { return InputEvent::mouseButton(button, true, at.screen()); });
}

ScriptedInput::Moment& ScriptedInput::Moment::release(const ScriptPoint& at, int button) {
    return add(frame_,
               [at, button] { return InputEvent::mouseButton(button, false, at.screen()); });
}

ScriptedInput::Moment& ScriptedInput::Moment::move(const ScriptPoint& to) {
    return add(frame_, [to] { return InputEvent::pointerMove(to.screen()); });
}

ScriptedInput::Moment& ScriptedInput::Moment::click(const ScriptPoint& at, int holdFrames,
                                                    int button) {
    press(at, button);
    // With a hold of 0 the release joins the press's frame, queued behind it because the press was
    // added first.
    return add(frame_ + checkedHold(holdFrames),
               [at, button] { return InputEvent::mouseButton(button, false, at.screen()); });
}

ScriptedInput::Moment& ScriptedInput::Moment::drag(const ScriptPoint& from, const ScriptPoint& to,
                                                   int frames, int button) {
    if (frames < 1) {
        throw ArgumentOutOfRangeError("frames", "A drag takes at least one frame.");
    }
    press(from, button);
    // With 4 frames from frame 20, moves fall on frames 21 to 24 at t = 0.25, 0.5, 0.75 and 1, so
    // the last lands on the end point. Both ends are resolved anew at each step, so world points
    // follow the camera during the drag.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        add(frame_ + i, [from, to, t] {
            return InputEvent::pointerMove(Vector2::lerp(from.screen(), to.screen(), t));
        });
    }
    // Added after the last move of the same frame, so the pointer has arrived before the button
    // goes up.
    return add(frame_ + frames,
               [to, button] { return InputEvent::mouseButton(button, false, to.screen()); });
}

ScriptedInput::Moment& ScriptedInput::Moment::keyDown(KeyCode key) {
    return add(frame_, [key] { return InputEvent::keyChange(key, true); });
}

ScriptedInput::Moment& ScriptedInput::Moment::keyUp(KeyCode key) {
    return add(frame_, [key] { return InputEvent::keyChange(key, false); });
}

ScriptedInput::Moment& ScriptedInput::Moment::tapKey(KeyCode key, int holdFrames) {
    keyDown(key);
    return add(frame_ + checkedHold(holdFrames),
               [key] { return InputEvent::keyChange(key, false); });
}

ScriptedInput::Moment& ScriptedInput::Moment::type(std::string text) {
    return add(frame_, [text = std::move(text)] { return InputEvent::typed(text); });
}

ScriptedInput::Moment& ScriptedInput::Moment::touchBegin(int fingerId, const ScriptPoint& at) {
    return add(frame_, [fingerId, at] {
        return InputEvent::touch(fingerId, TouchPhase::Began, at.screen());
    });
}

ScriptedInput::Moment& ScriptedInput::Moment::touchMove(int fingerId, const ScriptPoint& to) {
    return add(frame_, [fingerId, to] {
        return InputEvent::touch(fingerId, TouchPhase::Moved, to.screen());
    });
}

ScriptedInput::Moment& ScriptedInput::Moment::touchEnd(int fingerId, const ScriptPoint& at) {
    return add(frame_, [fingerId, at] {
        return InputEvent::touch(fingerId, TouchPhase::Ended, at.screen());
    });
}

}  // namespace engine
