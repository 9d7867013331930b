/*
 * Holds decoded sound as constant data that copies of a clip share. Clips from files and from raw
 * samples both pass through make, which checks them, so the accessors can divide by the channel
 * count and frequency. load adds a cache and turns decoding errors into an empty clip, while
 * fromFile and fromSamples let them through to the caller. Reading a property of an empty clip
 * throws, by way of data().
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>

#include "engine/audio/AudioFileReader.h"
#include "engine/core/AssetFailures.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

// Used for finding a clip and for reporting a missing one, so both go by the same endings.
const std::initializer_list<std::string_view> kFileEndings = {".wav", ".ogg"};

}  // namespace

// Clips loaded from resources, shared while anyone holds them.
class AudioClip::Cache {
public:
    static Cache& instance() {
        static Cache cache;
        return cache;
    }

    std::shared_ptr<const Data> find(const std::filesystem::path& file) {
        std::lock_guard lock(mutex_);
        const auto it = clips_.find(file);
        // The map holds weak pointers, so it does not keep samples in memory. Once the last clip
        // is gone, lock() gives null, load decodes the file again and keep replaces the stale
        // entry.
        return it == clips_.end() ? nullptr : it->second.lock();
    }
    void keep(const std::filesystem::path& file, const std::shared_ptr<const Data>& data) {
        std::lock_guard lock(mutex_);
        clips_[file] = data;
    }

private:
    std::mutex mutex_;
    std::map<std::filesystem::path, std::weak_ptr<const Data>> clips_;
};

AudioClip AudioClip::load(std::string_view resourcePath) {
    Cache& cache = Cache::instance();
    const auto file = Resources::find(resourcePath, kFileEndings);
    // A file already known to have failed is not decoded again.
    if (!file || AssetFailures::known(*file)) {
        return {};
    }
    if (auto cached = cache.find(*file)) {
        return AudioClip(std::move(cached));
    }
    try {
        AudioClip clip = decode(*file, std::string(resourcePath));
        cache.keep(*file, clip.data_);
        return clip;
    } catch (const Error& e) {
        // Other exception types than Error pass through to the caller.
        AssetFailures::report(*file, e.what());
        return {};
    }
}

AudioClip AudioClip::fromFile(const std::filesystem::path& file) {
    return decode(file, {});
}

AudioClip AudioClip::decode(const std::filesystem::path& file, std::string resourcePath) {
    DecodedAudio decoded = readAudioFile(file);
    return make(Data{file.stem().string(), decoded.frequency, decoded.channels,
                     std::move(decoded.samples), std::move(resourcePath)});
}

AudioClip AudioClip::fromSamples(std::string name, int frequency, int channels,
                                 std::vector<float> samples) {
    return make(Data{std::move(name), frequency, channels, std::move(samples), {}});
}

AudioClip AudioClip::make(Data data) {
    const int frequency = data.frequency;
    const int channels = data.channels;
    if (frequency <= 0) {
        throw ArgumentOutOfRangeError("frequency");
    }
    if (channels < 1) {
        throw ArgumentOutOfRangeError("channels");
    }
    // The channel count is checked above, so this never divides by zero. Seven samples in two
    // channels are refused; no samples at all are accepted and give a length of 0.
    if (data.samples.size() % static_cast<std::size_t>(channels) != 0) {
        throw ArgumentError("The sample count must be a multiple of the channel count.");
    }
    return AudioClip(std::make_shared<const Data>(std::move(data)));
}

const AudioClip::Data& AudioClip::data() const {
    if (!data_) {
        throw InvalidOperationError("The audio clip is empty.");
    }
    return *data_;
}

const std::string& AudioClip::name() const {
    return data().name;
}
const std::string& AudioClip::resourcePath() const {
    return data().resourcePath;
}
int AudioClip::frequency() const {
    return data().frequency;
}
int AudioClip::channels() const {
    return data().channels;
}
std::int64_t AudioClip::frameCount() const {
    return static_cast<std::int64_t>(data().samples.size()) / data().channels;
}
float AudioClip::length() const {
    // 88200 samples in 2 channels are 44100 frames, which at 44100 per second last 1 s. The
    // division is done in double because float cannot hold every frame count above 16,777,216
    // exactly.
    return static_cast<float>(static_cast<double>(frameCount()) / frequency());
}
std::span<const float> AudioClip::samples() const {
    // The span points into the shared data, so it must not outlive the last clip that holds it.
    return data().samples;
}

void FieldCodec<AudioClip>::read(const Json& json, AudioClip& value, LoadContext& context) {
    if (json.is_null()) {
        value = {};
        return;
    }
    if (!json.is_string()) {
        context.fail("expected an audio clip's resource path");
    }
    const auto path = json.get<std::string>();
    value = AudioClip::load(path);
    if (!value) {
        // load reports a decoding failure itself but returns an empty clip without a word when it
        // finds no file; that case is left to this call.
        Resources::reportUnlessPresent(path, kFileEndings, "audio clip");
    }
}

}  // namespace engine
