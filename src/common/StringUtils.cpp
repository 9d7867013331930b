/*
 * Stateless text helpers that return new values and leave the caller's text alone. WordWrap chains
 * three private helpers: replaceAll isolates the line feeds, splitAtBlanks cuts the pieces and
 * characterCount measures them. parseInt is the single number reader behind both isInt and
 * stringToResolution, so the two accept the same spellings.
 */
#include "src/common/StringUtils.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "engine/core/AsciiText.h"
#include "engine/core/Errors.h"
#include "engine/crypto/Base64.h"
#include "engine/text/Unicode.h"

namespace VeskUtils::Common {
namespace {

// Characters, not bytes: every byte that does not continue a UTF-8 sequence starts one.
std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        // Continuation bytes have the top bits 10. For "ă", bytes C4 83, C4 counts and 83 does
        // not, which gives 1.
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, because WordWrap's replacement contains the line
    // feed itself and would otherwise be matched forever. `from` must not be empty.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Adjacent blanks yield empty pieces ("a  b" gives "a", "", "b"), and empty text yields one. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (auto blank = text.find(' '); blank != std::string_view::npos;
         blank = text.find(' ', start)) {
        pieces.push_back(text.substr(start, blank - start));
        start = blank + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

// A 32-bit integer with optional surrounding whitespace and sign, as integers are typed.
std::optional<int> parseInt(std::string_view text) {
    text = engine::trimWhitespace(text);
    // from_chars takes a minus but no plus, so the plus is dropped here. "+-5" keeps its plus and
    // is refused instead of passing as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12a"; a value beyond int sets the error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::vector<std::string> StringUtils::WordWrap(std::string_view input, int nrChar,
                                               std::string_view lineFeed) {
    if (lineFeed.empty()) {
        throw engine::ArgumentError("The line feed must not be empty. (Parameter 'lineFeed')");
    }
    // Blanks around each line feed make it a piece of its own: "aa\nbb" becomes "aa", "\n", "bb"
    // and wraps to two lines. The pieces view this string, so it must stay alive through the loop.
    const std::string spaced =
        replaceAll(std::string(input), lineFeed, " " + std::string(lineFeed) + " ");
    const auto pieces = splitAtBlanks(spaced);
    const auto limit = static_cast<long long>(nrChar);

    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string_view piece = pieces[i];
        // The 1 stands for the joining blank. With nrChar 10, "hello" and "abcd" need 5 + 4 + 1 =
        // 10 and still share a line. Signed arithmetic keeps a negative nrChar from comparing as a
        // huge number.
        const auto needed = static_cast<long long>(characterCount(line)) +
                            static_cast<long long>(characterCount(piece)) + 1;
        if (limit >= needed && piece != lineFeed) {
            if (i == 0) {
                line = piece;
            } else {
                if (!line.empty()) {
                    line += ' ';
                }
                line += engine::trimWhitespace(piece);
            }
        } else {
            // Reached by a line feed or a piece that does not fit. "\n" trims to nothing, so the
            // next line starts empty; an overlong word is kept whole.
            lines.push_back(std::move(line));
            line = engine::trimWhitespace(piece);
        }
    }
    // The last line is still pending here, so even empty input returns at least one line.
    lines.push_back(std::move(line));
    return lines;
}

std::string StringUtils::Base64Encode(std::string_view plainText) {
    return engine::base64Encode(engine::asBytes(plainText));
}

std::string StringUtils::Base64Decode(std::string_view base64EncodedData) {
    return engine::asText(engine::base64Decode(base64EncodedData));
}

std::string StringUtils::resolutionToString(const Resolution& resolution) {
    return std::to_string(resolution.width) + "x" + std::to_string(resolution.height);
}

Resolution StringUtils::stringToResolution(std::string_view rez) {
    const auto x = rez.find('x');
    // Exactly one lowercase "x" may occur, so "1x2x3" is refused.
    if (x != std::string_view::npos && rez.find('x', x + 1) == std::string_view::npos) {
        const auto width = parseInt(rez.substr(0, x));
        const auto height = parseInt(rez.substr(x + 1));
        if (width && height && *width != -1 && *height != -1) {
            return {*width, *height};
        }
    }
    throw engine::FormatError(
        "Input string was in wrong format, accaptable format is for ex. 1024x768");
}

bool StringUtils::isInt(char c) {
    return isInt(std::string_view(&c, 1));
}

bool StringUtils::isInt(std::string_view text) {
    return parseInt(text).has_value();
}

std::string StringUtils::RemoveAccents(std::string_view text) {
    return engine::withoutCombiningMarks(text);
}

std::string StringUtils::DetectNewLine(std::string_view originalString) {
    // "\r\n" is tried first because text holding it also matches the other two. Priority counts,
    // not position: "a\nb\r\n" gives "\r\n".
    for (const std::string_view candidate : {"\r\n", "\n", "\r"}) {
        if (originalString.find(candidate) != std::string_view::npos) {
            return std::string(candidate);
        }
    }
    return "\n";
}

std::string StringUtils::NormalizeFileName(std::string_view filename) {
    std::string name(engine::trimWhitespace(filename));
    // Trimming came first, so outer blanks leave no underscores. Changing single bytes is harmless
    // to UTF-8, since bytes of longer sequences never equal these ASCII characters.
    for (char& c : name) {
        if (c == ' ' || c == '\r' || c == '\n' || c == '\t' || c == '(' || c == ')') {
            c = '_';
        }
    }
    name = RemoveAccents(name);
    // Searching again from the start shrinks longer runs too: "a___b" becomes "a__b", then "a_b".
    for (auto at = name.find("__"); at != std::string::npos; at = name.find("__")) {
        name.replace(at, 2, "_");
    }
    return name;
}

}  // namespace VeskUtils::Common
