/*
 * Checks that WebVTT text becomes caption cues with times in seconds, that malformed text is
 * refused with an error naming a line, and that Captions finds the text for a given moment. The
 * parser cases compare whole cue lists or exact messages, so a change of wording or line counting
 * shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "src/sound/WebVttParser.h"

namespace VeskUtils::Sound {
namespace {

using Cues = std::vector<CaptionCue>;

TEST(WebVttParser, ReadsCuesWithAndWithoutIdentifiersAndSkipsOtherBlocks) {
    // The sample mixes a byte order mark, CRLF and bare LF line ends, cue settings after the
    // times, and a last cue with no line end after it.
    const std::string text =
        "\xEF\xBB\xBFWEBVTT - narațiune\r\nKind: captions\r\n\r\n"
        "NOTE scrisă de mână\r\n\r\n"
        "STYLE\r\n::cue { color: yellow }\r\n\r\n"
        "1\r\n00:00.000 --> 00:01.500 align:center\r\nBună, copii!\r\n\r\n"
        "00:01.500 --> 00:04.250\r\n<v Ana>Hai să <i>cântăm</i></v>\r\nîmpreună &amp; "
        "vesel.\r\n\r\n"
        "01:00:00.000 --> 01:00:02.000\nLa revedere!";
    // Tags are removed, entities decoded and the line break inside a cue kept. The hour form
    // 01:00:00.000 gives 3600 seconds.
    EXPECT_EQ(WebVttParser::parse(text), (Cues{{0, 1.5, "Bună, copii!"},
                                               {1.5, 4.25, "Hai să cântăm\nîmpreună & vesel."},
                                               {3600, 3602, "La revedere!"}}));
}

TEST(WebVttParser, AHeaderAloneHasNoCues) {
    EXPECT_TRUE(WebVttParser::parse("WEBVTT\n").empty());
    EXPECT_TRUE(WebVttParser::parse("WEBVTT").empty());
}

TEST(WebVttParser, MalformedTextsAreFormatErrorsNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"", "WebVTT line 1: the file starts with WEBVTT"},
        {"WEBVTTX\n", "WebVTT line 1: the file starts with WEBVTT"},
        {"WEBVTT\n\nonly an identifier\n", "WebVTT line 3: a cue needs a \"start --> end\" line"},
        {"WEBVTT\n\nid\ntext\n00:01.000 --> 00:02.000\n",
         "WebVTT line 3: a cue needs a \"start --> end\" line"},
        {"WEBVTT\n\n00:01 --> 00:02.000\nx\n", "WebVTT line 3: a time reads [hh:]mm:ss.ttt"},
        {"WEBVTT\n\n00:61.000 --> 01:02.000\nx\n", "WebVTT line 3: a time reads [hh:]mm:ss.ttt"},
        {"WEBVTT\n\n00:01.000 -->\nx\n", "WebVTT line 3: a time reads [hh:]mm:ss.ttt"},
        {"WEBVTT\n\n00:02.000 --> 00:02.000\nx\n", "WebVTT line 3: a cue must end after it starts"},
    };
    for (const Case& c : cases) {
        try {
            WebVttParser::parse(c.text);
            FAIL() << "accepted: " << c.text;
        } catch (const engine::FormatError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(Captions, TextAtATimeIsEveryCueShowingThen) {
    const Captions captions({{0, 2, "unu"}, {1, 3, "doi"}, {4, 5, "trei"}});
    struct Case {
        double at;
        std::string text;
    };
    // A cue includes its start and excludes its end: at 2 the cue from 0 to 2 is gone and only
    // "doi" shows. At 1.5 two cues overlap and are joined with a line break in cue order.
    for (const Case& c : {Case{0, "unu"}, Case{1.5, "unu\ndoi"}, Case{2, "doi"}, Case{3.5, ""},
                          Case{4.99, "trei"}, Case{5, ""}}) {
        EXPECT_EQ(captions.textAt(c.at), c.text) << c.at;
    }
}

}  // namespace
}  // namespace VeskUtils::Sound
