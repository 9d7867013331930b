#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {

// Decoded sound: a name, a sample rate, a channel count and interleaved samples in -1..1. A clip
// is a cheap handle; copies share the samples. The empty clip has no sound.
class AudioClip {
public:
    AudioClip() = default;

    // A packaged resource by path without extension (".wav" or ".ogg"), read once while anyone
    // holds it. Empty when there is none, and when the file cannot be decoded (reported once, and
    // not read again).
    static AudioClip load(std::string_view resourcePath);
    // Any WAV or Ogg Vorbis file; throws IOError when it cannot be read, FormatError when it
    // cannot be decoded.
    static AudioClip fromFile(const std::filesystem::path& file);
    static AudioClip fromSamples(std::string name, int frequency, int channels,
                                 std::vector<float> samples);

    const std::string& name() const;
    // The resource path the clip was loaded by; empty for a clip from a file or samples.
    const std::string& resourcePath() const;
    int frequency() const;
    int channels() const;
    // Sample frames: one sample per channel each.
    std::int64_t frameCount() const;
    float length() const;
    std::span<const float> samples() const;

    bool empty() const noexcept { return !data_; }
    explicit operator bool() const noexcept { return !empty(); }
    friend bool operator==(const AudioClip& a, const AudioClip& b) noexcept {
        return a.data_ == b.data_;
    }

private:
    struct Data {
        std::string name;
        int frequency = 0;
        int channels = 0;
        std::vector<float> samples;
        std::string resourcePath;
    };
    class Cache;
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    static AudioClip decode(const std::filesystem::path& file, std::string resourcePath);
    static AudioClip make(Data data);
    const Data& data() const;

    std::shared_ptr<const Data> data_;
};

// Scene files name clips by resource path; null is no clip. A path with no usable clip behind it
// leaves the field empty (the source plays silence) and is reported once.
template <>
struct FieldCodec<AudioClip> {
    static void read(const Json& json, AudioClip& value, LoadContext& context);
    static void copy(const AudioClip& from, AudioClip& to, const CopyContext&) { to = from; }
};

}  // namespace engine
