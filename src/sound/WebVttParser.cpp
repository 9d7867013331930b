/*
 * Turns caption text into timed cues, working over numbered lines. parse checks the header, then
 * takes each run of non-empty lines as a block, which is either skipped or read as a cue: its
 * timing line goes to timing, the lines after it to payload. The lines are views into the caller's
 * text, while cue text is copied into new strings. A missing header, a block without a timing line
 * or a bad time throws through fail, so no partial list is returned.
 */
#include "src/sound/WebVttParser.h"

#include <cctype>
#include <string>

#include "engine/core/Errors.h"

namespace VeskUtils::Sound {

namespace {

struct Line {
    std::string_view text;
    int number;
};

// Accepts CRLF, a lone CR or a lone LF as a line end, and keeps blank lines because they separate
// blocks. "a\r\n\r\nb" gives "a", "" and "b", numbered 1 to 3. A break at the very end adds no
// extra line.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 1;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        lines.push_back({text.substr(0, end), number++});
        if (end == std::string_view::npos) {
            break;
        }
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

[[noreturn]] void fail(int line, const std::string& what) {
    throw engine::FormatError("WebVTT line " + std::to_string(line) + ": " + what);
}

// The word must end the line or be followed by a space or tab: "WEBVTT intro" passes, "WEBVTTX"
// does not.
bool startsWithWord(std::string_view line, std::string_view word) {
    return line.substr(0, word.size()) == word &&
           (line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t');
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
        s.remove_prefix(1);
    }
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
        s.remove_suffix(1);
    }
    return s;
}

bool digits(std::string_view s, std::size_t least, std::size_t most) {
    if (s.size() < least || s.size() > most) {
        return false;
    }
    for (const char c : s) {
        // The cast matters for bytes above 127: isdigit is undefined for a negative char.
        if (!std::isdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

// Does no checking of its own; callers pass only what digits has accepted.
double number(std::string_view s) {
    double value = 0;
    for (const char c : s) {
        value = value * 10 + (c - '0');
    }
    return value;
}

// [hours:]minutes:seconds.thousandths, minutes and seconds below 60.
double timestamp(std::string_view s, int line) {
    const auto dot = s.rfind('.');
    const auto lastColon = s.rfind(':');
    if (dot == std::string_view::npos || lastColon == std::string_view::npos || dot < lastColon) {
        fail(line, "a time reads [hh:]mm:ss.ttt");
    }
    const std::string_view fraction = s.substr(dot + 1);
    const std::string_view seconds = s.substr(lastColon + 1, dot - lastColon - 1);
    const std::string_view front = s.substr(0, lastColon);
    const auto firstColon = front.rfind(':');
    // "01:02:03.500" splits into 01, 02, 03 and 500 and gives 3600 + 120 + 3 + 0.5 = 3723.5.
    // Without a second colon, everything in front is the minutes and the hours count as 0.
    const std::string_view minutes =
        firstColon == std::string_view::npos ? front : front.substr(firstColon + 1);
    const std::string_view hours =
        firstColon == std::string_view::npos ? std::string_view("0") : front.substr(0, firstColon);
    // The digits tests come first, so number never sees other characters. They also refuse a
    // fourth part: in "1:02:03:04.000" the hours would be "1:02", and the colon fails.
    if (!digits(fraction, 3, 3) || !digits(seconds, 2, 2) || !digits(minutes, 2, 2) ||
        !digits(hours, 1, 6) || number(seconds) >= 60 || number(minutes) >= 60) {
        fail(line, "a time reads [hh:]mm:ss.ttt");
    }
    return number(hours) * 3600 + number(minutes) * 60 + number(seconds) + number(fraction) / 1000;
}

// Expects a line that contains the arrow, which parse has checked.
void timing(const Line& line, CaptionCue& cue) {
    const auto arrow = line.text.find("-->");
    cue.start = timestamp(trimmed(line.text.substr(0, arrow)), line.number);
    std::string_view rest = trimmed(line.text.substr(arrow + 3));
    // After trimming, the first space or tab ends the time, which cuts off settings: "00:04.000
    // align:start" leaves "00:04.000".
    rest = rest.substr(0, rest.find_first_of(" \t"));
    cue.end = timestamp(rest, line.number);
    if (cue.end <= cue.start) {
        fail(line.number, "a cue must end after it starts");
    }
}

// The cue text without its tags, with the common entities read.
std::string payload(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", "\u00a0"}};
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const auto close = text.find('>', i);
            if (close == std::string_view::npos) {
                // A tag that is not closed on this line drops the rest of the line.
                break;
            }
            i = close;
            continue;
        }
        bool entity = false;
        for (const auto& [name, value] : kEntities) {
            if (text.substr(i, name.size()) == name) {
                out += value;
                // Lands on the entity's last character, and the loop steps past it. The
                // replacement is not read again, so "&amp;lt;" becomes "&lt;" and not "<".
                i += name.size() - 1;
                entity = true;
                break;
            }
        }
        if (!entity) {
            out += text[i];
        }
    }
    return out;
}

bool skipped(std::string_view first) {
    return startsWithWord(first, "NOTE") || startsWithWord(first, "STYLE") ||
           startsWithWord(first, "REGION");
}

}  // namespace

std::vector<CaptionCue> WebVttParser::parse(std::string_view text) {
    // A UTF-8 byte order mark would otherwise hide the header word.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    const std::vector<Line> lines = splitLines(text);
    if (lines.empty() || !startsWithWord(lines[0].text, "WEBVTT")) {
        fail(1, "the file starts with WEBVTT");
    }
    std::vector<CaptionCue> cues;
    std::size_t at = 1;
    // The header runs to the first blank line.
    while (at < lines.size() && !lines[at].text.empty()) {
        ++at;
    }
    while (at < lines.size()) {
        if (lines[at].text.empty()) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < lines.size() && !lines[end].text.empty()) {
            ++end;
        }
        if (!skipped(lines[at].text)) {
            std::size_t timingLine = at;
            if (lines[timingLine].text.find("-->") == std::string_view::npos) {
                ++timingLine;  // an identifier first
            }
            // The bound is tested first, since an identifier alone in its block puts timingLine at
            // the block's end.
            if (timingLine >= end || lines[timingLine].text.find("-->") == std::string_view::npos) {
                fail(lines[at].number, "a cue needs a \"start --> end\" line");
            }
            CaptionCue cue;
            timing(lines[timingLine], cue);
            for (std::size_t i = timingLine + 1; i < end; ++i) {
                // Line breaks go between text lines only. A cue without text lines is still kept,
                // with empty text.
                cue.text += (i > timingLine + 1 ? "\n" : "") + payload(lines[i].text);
            }
            cues.push_back(std::move(cue));
        }
        at = end;
    }
    return cues;
}

}  // namespace VeskUtils::Sound
