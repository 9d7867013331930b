/*
 * Plays named lists of sprites on the object's SpriteRenderer. start() or play() picks a state
 * through restart(), update() turns the elapsed time into a frame index, and show() hands that
 * frame to the renderer. The state is kept by name and looked up again at each use.
 */
#include "engine/render/Animator.h"

#include <cmath>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void AnimatorState::describe(Fields<AnimatorState>& f) {
    f.field("name", &AnimatorState::name)
        .field("frames", &AnimatorState::frames)
        .field("framesPerSecond", &AnimatorState::framesPerSecond)
        .field("loop", &AnimatorState::loop);
}

void Animator::describe(Fields<Animator>& f) {
    f.property("enabled", &Animator::enabled, &Animator::setEnabled)
        .field("states", &Animator::states_)
        .field("defaultState", &Animator::defaultState_)
        .field("speed", &Animator::speed_);
}

const AnimatorState* Animator::find(std::string_view name) const {
    for (const AnimatorState& s : states_) {
        if (s.name == name) {
            return &s;
        }
    }
    return nullptr;
}

void Animator::restart(std::string_view state) {
    // An unknown name leaves the current state playing.
    if (!find(state)) {
        Console::warning("The animator of '" + sceneObject().name() + "' has no state '" +
                         std::string(state) + "'.");
        return;
    }
    current_ = std::string(state);
    elapsed_ = 0;
    frame_ = 0;
    show();
}

void Animator::play(std::string_view state) {
    // Asking for the state already playing does not rewind it; restart() does.
    if (state != current_) {
        restart(state);
    }
}

bool Animator::finished() const {
    const AnimatorState* s = find(current_);
    // True as soon as the last frame is shown: with 4 frames, when frame_ is 3.
    return s && !s->loop && frame_ + 1 >= static_cast<int>(s->frames.size());
}

void Animator::start() {
    // A state chosen before start() is kept.
    if (current_.empty() && !states_.empty()) {
        restart(defaultState_.empty() ? states_.front().name : defaultState_);
    }
}

void Animator::update() {
    const AnimatorState* s = find(current_);
    // Without frames the modulo below would divide by zero; the negated test also stops on a NaN
    // rate.
    if (!s || s->frames.empty() || !(s->framesPerSecond > 0)) {
        return;
    }
    elapsed_ += static_cast<float>(Time::deltaTime()) * speed_;
    // A hair over, so that ten steps of 0.01 s at 10 frames a second reach the next frame.
    const int shown = static_cast<int>(std::floor(elapsed_ * s->framesPerSecond + 1e-4f));
    const int count = static_cast<int>(s->frames.size());
    // With 4 frames and shown at 5, a looping state gives frame 1 and any other stays on frame 3.
    const int next = s->loop ? shown % count : std::min(shown, count - 1);
    if (next != frame_) {
        frame_ = next;
        show();
    }
}

void Animator::show() {
    const AnimatorState* s = find(current_);
    auto* renderer = getComponent<SpriteRenderer>();
    // A state without frames leaves the renderer's sprite as it was.
    if (renderer && s && frame_ < static_cast<int>(s->frames.size())) {
        renderer->setSprite(s->frames[static_cast<std::size_t>(frame_)]);
    }
}

}  // namespace engine
