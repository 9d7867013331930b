#pragma once

namespace engine {

class AudioMixer;

// Where the mixed sound goes. A device pulls interleaved stereo frames from the mixer at its own
// rate: a sound card on its own thread, or the null device with the game clock.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual int sampleRate() const = 0;
    // True when sound is pulled in real time on another thread; false when it follows the frame
    // loop's clock, so that voices may wait for data and stay deterministic.
    virtual bool realtime() const = 0;
    // Starts pulling from the mixer; called once, when the mixer takes the device.
    virtual void start(AudioMixer& mixer) = 0;
    // Stops pulling; no call into the mixer follows.
    virtual void stop() = 0;
    // Called at the start of every frame on the main thread.
    virtual void beginFrame(AudioMixer&) {}
};

}  // namespace engine
