#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/headless/ScriptPoint.h"
#include "engine/core/Event.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

class InputSystem;
class Runtime;

// Plays pointer, touch and key actions at chosen frames of a headless run, as a backend would
// report them. Frames are the frame loop's frame numbers (Time::frameCount).
class ScriptedInput {
public:
    // The actions of one frame; each returns the moment, so actions chain.
    class Moment {
    public:
        Moment& press(const ScriptPoint& at, int button = 0);
        Moment& release(const ScriptPoint& at, int button = 0);
        Moment& move(const ScriptPoint& to);
        // Press now, release `holdFrames` frames later (0: in this same frame).
        Moment& click(const ScriptPoint& at, int holdFrames = 0, int button = 0);
        // Press at `from`, move in even steps over `frames` frames, release at `to`.
        Moment& drag(const ScriptPoint& from, const ScriptPoint& to, int frames, int button = 0);
        Moment& keyDown(KeyCode key);
        Moment& keyUp(KeyCode key);
        Moment& tapKey(KeyCode key, int holdFrames = 0);
        Moment& type(std::string text);
        Moment& touchBegin(int fingerId, const ScriptPoint& at);
        Moment& touchMove(int fingerId, const ScriptPoint& to);
        Moment& touchEnd(int fingerId, const ScriptPoint& at);

    private:
        friend class ScriptedInput;
        Moment(ScriptedInput& script, std::int64_t frame) : script_(script), frame_(frame) {}
        Moment& add(std::int64_t frame, std::function<InputEvent()> make);

        ScriptedInput& script_;
        std::int64_t frame_;
    };

    explicit ScriptedInput(Runtime& runtime);
    ~ScriptedInput();
    ScriptedInput(const ScriptedInput&) = delete;
    ScriptedInput& operator=(const ScriptedInput&) = delete;

    // A frame still to come; an earlier one fails.
    Moment at(std::int64_t frame);
    Moment after(int frames);
    Moment next() { return after(1); }

    // Nothing is left to play.
    bool idle() const noexcept { return scheduled_.empty(); }

private:
    void play(InputSystem& input);

    Runtime& runtime_;
    std::map<std::int64_t, std::vector<std::function<InputEvent()>>> scheduled_;
    ListenerToken token_;
};

}  // namespace engine
