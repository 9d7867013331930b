#pragma once

namespace engine {

// SDL's audio subsystem, started for as long as this lives. Quitting it waits for SDL's device
// detection thread (up to a tenth of a second), so the window driver holds it from its start to
// its end: on a machine without sound, quitting it as soon as no device opened held the first
// frame that long.
class SdlAudioSystem {
public:
    // Started, or not with a warning.
    SdlAudioSystem();
    ~SdlAudioSystem();
    SdlAudioSystem(const SdlAudioSystem&) = delete;
    SdlAudioSystem& operator=(const SdlAudioSystem&) = delete;

    bool started() const noexcept { return started_; }

private:
    bool started_ = false;
};

}  // namespace engine
