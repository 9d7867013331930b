#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace VeskUtils::Sound {

// One timed line of a narration's text.
struct CaptionCue {
    double start = 0;
    double end = 0;
    std::string text;

    bool operator==(const CaptionCue&) const = default;
};

// The text of a narration clip, cue by cue, as its WebVTT file beside the clip gives it.
class Captions {
public:
    explicit Captions(std::vector<CaptionCue> cues) : cues_(std::move(cues)) {}

    // The captions of "<clip's resource path>.vtt"; nothing for a clip without that file, or,
    // with a warning, one whose file cannot be read.
    static std::shared_ptr<const Captions> forClip(const engine::AudioClip& clip);
    // The captions of a WebVTT file; nothing when there is none, or, with a warning, when it
    // cannot be read.
    static std::shared_ptr<const Captions> fromFile(const std::filesystem::path& file);

    const std::vector<CaptionCue>& cues() const noexcept { return cues_; }
    // The text of every cue showing at that time, a line each; empty between cues.
    std::string textAt(double seconds) const;

private:
    std::vector<CaptionCue> cues_;
};

}  // namespace VeskUtils::Sound
