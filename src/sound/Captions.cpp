/*
 * Finds the caption file that goes with a clip, turns it into cues and answers which text shows at
 * a given time. forClip only locates the file and leaves reading to fromFile, where a missing file
 * gives null quietly, while a read or parse failure gives null with a warning.
 */
#include "src/sound/Captions.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"
#include "src/sound/WebVttParser.h"

namespace VeskUtils::Sound {

std::shared_ptr<const Captions> Captions::forClip(const engine::AudioClip& clip) {
    if (!clip || clip.resourcePath().empty()) {
        return nullptr;
    }
    const auto file = engine::Resources::find(clip.resourcePath(), {".vtt"});
    return file ? fromFile(*file) : nullptr;
}

std::shared_ptr<const Captions> Captions::fromFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    const auto text = engine::readFile(file);
    // The throw sits inside the try so that an unreadable file ends in the same warning as a parse
    // error.
    try {
        if (!text) {
            throw engine::IOError("The file cannot be read.");
        }
        return std::make_shared<const Captions>(WebVttParser::parse(*text));
    } catch (const engine::Error& e) {
        engine::Console::warning("Captions " + file.string() + " are left out: " + e.what());
        return nullptr;
    }
}

std::string Captions::textAt(double seconds) const {
    std::string shown;
    for (const CaptionCue& cue : cues_) {
        // The end is exclusive: with cues 1 to 3 and 3 to 5, time 3 shows only the second.
        if (cue.start <= seconds && seconds < cue.end) {
            shown += (shown.empty() ? "" : "\n") + cue.text;
        }
    }
    return shown;
}

}  // namespace VeskUtils::Sound
