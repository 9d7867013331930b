/*
 * Plays a clip by way of a Voice that the mixer reads while it renders. The component's methods
 * change the voice under the mixer's lock, and mixing moves its position and stops it at the end
 * of the clip. The first successful play() adds the voice to the mixer, where it stays through
 * pauses and stops until the component is destroyed. The mixer keeps a bare pointer, so the voice
 * has to be removed before it is freed.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// Positions this close to the end count as the end, so that summed steps end on time.
constexpr double kEndSlack = 1e-6;

AudioMixer& mixer() {
    return Runtime::current().system<AudioMixer>();
}

}  // namespace

// What the device reads while the source plays; changed only with the mixer locked.
class AudioSource::Voice final : public AudioVoice {
public:
    enum class State { Stopped, Playing, Paused };

    AudioClip clip;
    AudioMixerGroup group;
    State state = State::Stopped;
    double position = 0;  // in clip frames
    float volume = 1;
    bool loop = false;

    // Resamples while mixing: position advances by the ratio of the two rates, so a 44100 Hz clip
    // on a 48000 Hz device moves 0.91875 clip frames per output frame. Samples are added to out,
    // since other voices share the block.
    void mixInto(std::span<float> out, int rate) override {
        if (state != State::Playing || !clip) {
            return;
        }
        const double frames = static_cast<double>(clip.frameCount());
        const double step = static_cast<double>(clip.frequency()) / rate;
        const float gain = volume * group.gain();
        for (std::size_t i = 0; i + 1 < out.size(); i += 2) {
            if (reachedEnd(frames)) {
                return;
            }
            const auto [left, right] = sampleAt(position, frames);
            out[i] += gain * left;
            out[i + 1] += gain * right;
            position += step;
        }
        // Checked once more so that a clip ending exactly with the block is stopped now and
        // isPlaying() does not stay true until the next block.
        reachedEnd(frames);
    }

private:
    // At the end a looping voice wraps and goes on; any other rewinds and stops.
    bool reachedEnd(double frames) {
        if (position < frames - kEndSlack) {
            return false;
        }
        if (loop && frames > 0) {
            // Keeps the overshoot so that the loop stays in time: in a clip of 100 frames,
            // position 100.5 becomes 0.5. A position just short of 100 is left as it is by fmod,
            // so the check below sends it to 0.
            position = std::fmod(position, frames);
            if (position >= frames - kEndSlack) {
                position = 0;
            }
            return false;
        }
        state = State::Stopped;
        position = 0;
        return true;
    }

    // Linear interpolation between neighbouring frames; mono plays on both sides.
    std::pair<float, float> sampleAt(double at, double frames) const {
        const auto samples = clip.samples();
        const int channels = clip.channels();
        const auto first = static_cast<std::int64_t>(at);
        const auto count = static_cast<std::int64_t>(frames);
        std::int64_t second = first + 1;
        // The last frame has no successor: a loop blends into its first frame, any other clip
        // holds its last one.
        if (second >= count) {
            second = loop ? 0 : first;
        }
        const auto t = static_cast<float>(at - static_cast<double>(first));
        const auto channel = [&](std::int64_t frame, int c) {
            // For mono, channel 1 falls back to channel 0. Of a clip with more than two channels,
            // the first two are heard.
            return samples[static_cast<std::size_t>(frame * channels + std::min(c, channels - 1))];
        };
        // At position 2.25, t is 0.25, so neighbours 0.4 and 0.8 give 0.5.
        const auto mixed = [&](int c) {
            return channel(first, c) + t * (channel(second, c) - channel(first, c));
        };
        return {mixed(0), mixed(1)};
    }
};

AudioSource::AudioSource() : voice_(std::make_unique<Voice>()) {}

AudioSource::~AudioSource() {
    // onDestroy() normally has removed the voice already, which clears inMixer_. Without a current
    // runtime there is no mixer to look up.
    if (inMixer_ && Runtime::currentOrNull()) {
        leaveMixer();
    }
}

void AudioSource::describe(Fields<AudioSource>& f) {
    // Registers accessors instead of members, so that a written clip, volume, loop flag or group
    // also reaches the voice under the lock.
    f.property("clip", &AudioSource::clip, &AudioSource::setClip)
        .property("volume", &AudioSource::volume, &AudioSource::setVolume)
        .property("loop", &AudioSource::loop, &AudioSource::setLoop)
        .property("playOnAwake", &AudioSource::playOnAwake, &AudioSource::setPlayOnAwake)
        .property("mixerGroup", &AudioSource::mixerGroup, &AudioSource::setMixerGroup);
}

void AudioSource::setClip(AudioClip clip) {
    auto hold = mixer().lock();
    // The component's own copy lets clip() be read without the lock; both copies must change
    // together.
    clip_ = clip;
    voice_->clip = std::move(clip);
    voice_->state = Voice::State::Stopped;
    voice_->position = 0;
}

float AudioSource::volume() const {
    return voice_->volume;
}

void AudioSource::setVolume(float volume) {
    auto hold = mixer().lock();
    voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool AudioSource::loop() const {
    return voice_->loop;
}

void AudioSource::setLoop(bool loop) {
    auto hold = mixer().lock();
    voice_->loop = loop;
}

void AudioSource::setMixerGroup(AudioMixerGroup group) {
    auto hold = mixer().lock();
    group_ = group;
    voice_->group = std::move(group);
}

void AudioSource::play() {
    if (!clip_) {
        return;
    }
    if (!isActiveAndEnabled()) {
        Console::warning("Cannot play an audio source that is not active and enabled.");
        return;
    }
    // Must come before the lock is taken: add() locks the same mutex, which is not recursive, and
    // would deadlock.
    if (!inMixer_) {
        mixer().add(*voice_);
        inMixer_ = true;
    }
    auto hold = mixer().lock();
    // The position is left alone, which is how a paused source resumes and a time set beforehand
    // is kept.
    voice_->state = Voice::State::Playing;
}

void AudioSource::pause() {
    auto hold = mixer().lock();
    // A stopped source stays stopped, so pausing it has no effect.
    if (voice_->state == Voice::State::Playing) {
        voice_->state = Voice::State::Paused;
    }
}

void AudioSource::stop() {
    auto hold = mixer().lock();
    voice_->state = Voice::State::Stopped;
    voice_->position = 0;
}

bool AudioSource::isPlaying() const {
    // Locked because mixing itself changes the state when a clip ends; volume and loop are changed
    // only by their setters.
    auto hold = mixer().lock();
    return voice_->state == Voice::State::Playing;
}

float AudioSource::time() const {
    auto hold = mixer().lock();
    return clip_ ? static_cast<float>(voice_->position / clip_.frequency()) : 0.0f;
}

void AudioSource::setTime(float seconds) {
    auto hold = mixer().lock();
    if (clip_) {
        voice_->position =
            std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_.length())) *
            clip_.frequency();
    }
}

void AudioSource::onEnable() {
    if (playOnAwake_) {
        play();
    }
}

void AudioSource::onDisable() {
    // Rewinds too, so a source enabled again with playOnAwake starts from the beginning. The voice
    // stays in the mixer, silent.
    stop();
}

void AudioSource::onDestroy() {
    leaveMixer();
}

void AudioSource::leaveMixer() {
    if (inMixer_) {
        mixer().remove(*voice_);
        inMixer_ = false;
    }
}

}  // namespace engine
