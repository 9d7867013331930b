/*
 * Connects the mixer to SDL's audio callback. open() creates a paused device, start() hands it the
 * mixer and lets it run, and pull() fills each buffer on SDL's thread. The device lock guards the
 * mixer pointer shared between the threads.
 */
#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Console.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(const SdlAudioSystem& audio) {
    if (!audio.started()) {
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 48000;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::pull;
    // Created before opening because SDL needs its address as the callback's userdata; if opening
    // fails, id_ stays 0 and the destructor closes nothing.
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice());
    wanted.userdata = device.get();
    SDL_AudioSpec obtained{};
    // The device's own rate is taken as it is; the mixer resamples every clip anyway.
    device->id_ =
        SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device->id_ == 0) {
        Console::warning(std::string("No sound output: ") + SDL_GetError());
        return nullptr;
    }
    device->sampleRate_ = obtained.freq;
    return device;
}

SdlAudioDevice::~SdlAudioDevice() {
    if (id_ != 0) {
        SDL_CloseAudioDevice(id_);
    }
}

void SdlAudioDevice::start(AudioMixer& mixer) {
    SDL_LockAudioDevice(id_);
    mixer_ = &mixer;
    SDL_UnlockAudioDevice(id_);
    SDL_PauseAudioDevice(id_, 0);
}

void SdlAudioDevice::stop() {
    // After the locked section no callback can still be using the mixer, so the caller may destroy
    // it.
    SDL_PauseAudioDevice(id_, 1);
    SDL_LockAudioDevice(id_);
    mixer_ = nullptr;
    SDL_UnlockAudioDevice(id_);
}

void SdlAudioDevice::pull(void* self, std::uint8_t* stream, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(self);
    // SDL counts bytes, the mixer floats: 8192 bytes are 2048 floats, or 1024 stereo frames.
    const std::span<float> out(reinterpret_cast<float*>(stream),
                               static_cast<std::size_t>(bytes) / sizeof(float));
    if (device.mixer_) {
        device.mixer_->render(out, device.sampleRate_);
    } else {
        std::fill(out.begin(), out.end(), 0.0f);
    }
}

}  // namespace engine
