// A caption file beside a narration clip. Parsing either gives cues or fails with a FormatError;
// any other failure is a finding, and so is a cue that does not end after it starts or whose
// text holds a line break of the file's own (cue lines are joined with "\n" only).

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Errors.h"
#include "src/sound/Captions.h"
#include "src/sound/WebVttParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto cues = VeskUtils::Sound::WebVttParser::parse(text);
        for (const auto& cue : cues) {
            if (!(cue.end > cue.start) || cue.text.find('\r') != std::string::npos) {
                std::abort();
            }
        }
        const VeskUtils::Sound::Captions captions(cues);
        for (const auto& cue : cues) {
            (void)captions.textAt(cue.start);
        }
    } catch (const engine::FormatError&) {
    }
    return 0;
}
