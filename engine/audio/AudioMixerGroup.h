#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/scene/FieldCodec.h"

namespace engine {

// A named volume that the sources routed to it share; the mixer keeps one per name. A cheap
// handle; the empty group means straight to the output at full volume.
class AudioMixerGroup {
public:
    AudioMixerGroup() = default;

    // The current mixer's group of that name, made on first use.
    static AudioMixerGroup named(const std::string& name);

    const std::string& name() const;
    float volume() const;
    // Clamped to 0..1.
    void setVolume(float volume);
    // The volume the group gives its sources: 1 for the empty group.
    float gain() const noexcept { return state_ ? state_->volume.load() : 1.0f; }

    bool empty() const noexcept { return !state_; }
    explicit operator bool() const noexcept { return !empty(); }
    friend bool operator==(const AudioMixerGroup& a, const AudioMixerGroup& b) noexcept {
        return a.state_ == b.state_;
    }

private:
    friend class AudioMixer;
    struct State {
        explicit State(std::string n) : name(std::move(n)) {}
        std::string name;
        std::atomic<float> volume{1.0f};
    };
    explicit AudioMixerGroup(std::shared_ptr<State> state) : state_(std::move(state)) {}
    State& state() const;

    std::shared_ptr<State> state_;
};

// Scene files name groups; null or "" is none.
template <>
struct FieldCodec<AudioMixerGroup> {
    static void read(const Json& json, AudioMixerGroup& value, LoadContext& context);
    static void copy(const AudioMixerGroup& from, AudioMixerGroup& to, const CopyContext&) {
        to = from;
    }
};

}  // namespace engine
