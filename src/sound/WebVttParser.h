#pragma once

#include <string_view>
#include <vector>

#include "src/sound/Captions.h"

namespace VeskUtils::Sound {

// Reads the cues of a WebVTT text: the "WEBVTT" line, then blocks apart by blank lines, each cue
// an optional identifier, a "start --> end" line (settings after it are ignored) and its text.
// Comment, style and region blocks are skipped; tags such as <i> or <v Name> are dropped from
// the text and the entities &amp; &lt; &gt; &nbsp; are read.
class WebVttParser {
public:
    // Throws FormatError naming the line when the text is not WebVTT.
    static std::vector<CaptionCue> parse(std::string_view text);
};

}  // namespace VeskUtils::Sound
