/*
 * Gives access to the state behind a mixer group handle and reads such handles from scene files.
 * Copies of a handle point to one state, so a volume set through one copy applies to the others.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Errors.h"
#include "engine/core/Runtime.h"

namespace engine {

AudioMixerGroup AudioMixerGroup::named(const std::string& name) {
    return Runtime::current().system<AudioMixer>().group(name);
}

// Throws for the empty group, so name(), volume() and setVolume() need a real one, while gain()
// does not.
AudioMixerGroup::State& AudioMixerGroup::state() const {
    if (!state_) {
        throw InvalidOperationError("The mixer group is empty.");
    }
    return *state_;
}

const std::string& AudioMixerGroup::name() const {
    return state().name;
}
float AudioMixerGroup::volume() const {
    return state().volume;
}
void AudioMixerGroup::setVolume(float volume) {
    state().volume = std::clamp(volume, 0.0f, 1.0f);
}

void FieldCodec<AudioMixerGroup>::read(const Json& json, AudioMixerGroup& value,
                                       LoadContext& context) {
    if (json.is_null()) {
        value = {};
        return;
    }
    if (!json.is_string()) {
        context.fail("expected a mixer group name");
    }
    const auto name = json.get<std::string>();
    // An empty name must not reach named(), because the mixer rejects it with an ArgumentError.
    value = name.empty() ? AudioMixerGroup() : AudioMixerGroup::named(name);
}

}  // namespace engine
