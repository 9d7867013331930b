#pragma once

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Paths.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/SourceDir.h"
#include "tests/support/TempDir.h"

namespace engine {

// Event and error names in test messages.
inline void PrintTo(VideoEventType type, std::ostream* out) {
    *out << enumName(type);
}
inline void PrintTo(VideoErrorCode code, std::ostream* out) {
    *out << enumName(code);
}

}  // namespace engine

namespace vesk::test {

// The clips of tests/data/video, made by tools/make_test_media.sh: frame n is a flat grey of
// luma 16 + 6n.
inline std::filesystem::path videoData(const std::string& file) {
    return vesk::test::sourceDir() / "tests" / "data" / "video" / file;
}

// Which frame of a test clip a player shows, -1 for none.
inline int frameIndex(const engine::VideoPlayer& player) {
    const engine::Texture* texture = player.texture().get();
    if (!texture) {
        return -1;
    }
    return static_cast<int>(std::lround(texture->bitmap().pixel(0, 0).r * 219.0 / (255.0 * 6.0)));
}

// A headless run with a content folder whose streaming assets hold the test clips, and one video
// player whose events are recorded.
class VideoStage {
public:
    explicit VideoStage(double frameTime = 1.0 / 60) : previous_(engine::Paths::content()) {
        engine::Paths::setContent(content_.path());
        std::filesystem::create_directories(content_ / "StreamingAssets" / "clips");
        for (const char* clip : {"counter_2s_15fps_tone.mp4", "counter_1s_10fps_silent.mp4"}) {
            std::filesystem::copy_file(videoData(clip), content_ / "StreamingAssets" / clip);
        }
        std::filesystem::copy_file(videoData("counter_1s_10fps_silent.mp4"),
                                   content_ / "StreamingAssets" / "clips" / "short.mp4");
        driver_ = std::make_unique<engine::HeadlessDriver>(frameTime);
        player = &engine::SceneObject::create("Screen").addComponent<engine::VideoPlayer>();
        player->events.add(
            [this](engine::VideoPlayer&, engine::VideoEventType type, engine::VideoErrorCode code) {
                events.push_back(type);
                errors.push_back(code);
            });
    }
    ~VideoStage() {
        driver_.reset();
        engine::Paths::setContent(previous_);
    }

    engine::HeadlessDriver& driver() { return *driver_; }
    double now() { return driver_->runtime().time().time; }
    const std::filesystem::path& content() const { return content_.path(); }
    // Steps until the event has come; false when it has not after maxFrames.
    bool runUntilEvent(engine::VideoEventType type, int maxFrames = 1000) {
        return driver_->runUntil([&] { return hasEvent(type); }, maxFrames);
    }
    bool hasEvent(engine::VideoEventType type) const {
        return std::find(events.begin(), events.end(), type) != events.end();
    }
    const std::vector<float>& lastSound() {
        auto& mixer = driver_->runtime().system<engine::AudioMixer>();
        return static_cast<engine::NullAudioDevice&>(mixer.device()).lastBlock();
    }

    engine::VideoPlayer* player = nullptr;
    std::vector<engine::VideoEventType> events;
    std::vector<engine::VideoErrorCode> errors;

private:
    TempDir content_;
    std::filesystem::path previous_;
    std::unique_ptr<engine::HeadlessDriver> driver_;
};

inline float peak(const std::vector<float>& samples) {
    float most = 0;
    for (float s : samples) {
        most = std::max(most, std::abs(s));
    }
    return most;
}

}  // namespace vesk::test
