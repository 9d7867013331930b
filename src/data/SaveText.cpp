/*
 * Converts between a JSON tree and the save file's text, and between single values and their text.
 * Writing runs from toSaveText through the recursive append, which turns leaves into strings with
 * leafText and escapes them. Reading first passes the text through asStrictJson, which makes it
 * acceptable to a strict parser and limits nesting, and only then parses it. Value types are not
 * kept in the file, so the reader of a value chooses the conversion.
 */
#include "src/data/SaveText.h"

#include <array>
#include <charconv>
#include <locale>
#include <optional>

#include "engine/core/AsciiText.h"
#include "engine/core/Errors.h"

namespace VeskUtils::Data {
namespace {

// The global locale is looked up on each call, so a change of locale takes effect with the next
// conversion.
char decimalSeparator() {
    return std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
}

template <class F>
std::string floatingText(F value) {
    // to_chars gives the shortest text that reads back to the same value, which fits well within
    // 64 characters even for a double, so the error code needs no check.
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    // to_chars ignores the locale and writes a point, so the separator is put in here: 0.5 becomes
    // "0,5" where the locale uses a comma.
    std::replace(text.begin(), text.end(), '.', decimalSeparator());
    return text;
}

// Recurses into objects and arrays and quotes whatever is left, so {"a":1,"b":[true]} is written
// as {"a":"1", "b":["true"]}. Numbers and booleans therefore come back as strings.
void append(const engine::Json& node, std::string& out) {
    if (node.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, value] : node.items()) {
            out += first ? "\"" : ", \"";
            first = false;
            out += escapeSaveString(key);
            out += "\":";
            append(value, out);
        }
        out += '}';
    } else if (node.is_array()) {
        out += '[';
        for (std::size_t i = 0; i < node.size(); ++i) {
            out += i == 0 ? "" : ", ";
            append(node[i], out);
        }
        out += ']';
    } else {
        out += '"';
        out += escapeSaveString(leafText(node));
        out += '"';
    }
}

// The text with each control character inside a string written as a \u escape; nothing when
// arrays and objects nest deeper than kMaxSaveTextDepth.
std::optional<std::string> asStrictJson(std::string_view text) {
    constexpr const char* kDigits = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    bool escaped = false;
    int depth = 0;
    for (const char c : text) {
        // The comparison needs an unsigned value: where char is signed, UTF-8 bytes from 0x80 up
        // would be negative and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (inString && !escaped && byte < 0x20) {
            out += "\\u00";
            out += kDigits[byte >> 4];
            out += kDigits[byte & 0xF];
            continue;
        }
        // Brackets count only outside strings, so a value such as "[[[" adds no depth. With the
        // limit of 100, the 101st open bracket ends the scan before the parser sees the text.
        if (!inString) {
            inString = c == '"';
            depth += c == '[' || c == '{' ? 1 : c == ']' || c == '}' ? -1 : 0;
            if (depth > kMaxSaveTextDepth) {
                return std::nullopt;
            }
        } else if (escaped) {
            // The character after a backslash is passed over, so the quote in "a\"b" does not end
            // the string, and in "a\\" the second backslash does not escape the closing quote.
            escaped = false;
        } else if (c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = false;
        }
        out += c;
    }
    return out;
}

}  // namespace

engine::Json parseSaveText(std::string_view text) {
    const std::optional<std::string> strict = asStrictJson(text);
    if (!strict) {
        throw engine::FormatError("Save file content is nested too deeply.");
    }
    return engine::Json::parse(*strict);
}

// Prepares the text just as parseSaveText does, but answers false for malformed or too deeply
// nested text instead of throwing.
bool acceptSaveText(std::string_view text) {
    const std::optional<std::string> strict = asStrictJson(text);
    return strict && engine::Json::accept(*strict);
}

std::string escapeSaveString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            // Other control characters go out as they are; asStrictJson is the counterpart that
            // makes them readable again, so the two must change together.
            default:
                out += c;
        }
    }
    return out;
}

std::string toSaveText(const engine::Json& node) {
    std::string out;
    append(node, out);
    return out;
}

std::string floatToSaveText(float value) {
    return floatingText(value);
}
std::string doubleToSaveText(double value) {
    return floatingText(value);
}

int saveTextToInt(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up and the value has to fit: "12" gives 12, while "12abc",
    // "+5", " 5" and "3000000000" (too large for a 32-bit int) give 0.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : 0;
}

float saveTextToFloat(std::string_view text) {
    std::string normalised(text);
    // Either separator reads as the decimal point, so a file written under another number format
    // keeps its values; save files never hold digit grouping.
    std::replace(normalised.begin(), normalised.end(), decimalSeparator(), '.');
    // "0,5" becomes "0.5" and reads as 0.5 under any locale. A grouped number such as "1,234.5"
    // turns into "1.234.5", where parsing stops at the second point, so it reads as 0.
    std::replace(normalised.begin(), normalised.end(), ',', '.');
    float value = 0;
    const char* end = normalised.data() + normalised.size();
    const auto result = std::from_chars(normalised.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? value : 0.0f;
}

bool saveTextToBool(std::string_view text) {
    const std::string lower = engine::toLowerAscii(text);
    if (lower == "true") {
        return true;
    }
    if (lower == "false") {
        return false;
    }
    // "0" and "no" therefore count as true; among the texts, only the empty one and "false" are
    // false.
    return !text.empty();
}

std::string leafText(const engine::Json& leaf) {
    if (leaf.is_string()) {
        return leaf.get<std::string>();
    }
    if (leaf.is_boolean()) {
        return leaf.get<bool>() ? "true" : "false";
    }
    if (leaf.is_number_integer()) {
        return std::to_string(leaf.get<long long>());
    }
    if (leaf.is_number_unsigned()) {
        return std::to_string(leaf.get<unsigned long long>());
    }
    if (leaf.is_number_float()) {
        // Uses the locale's separator like the other float texts, so 0.5 may become "0,5", which
        // saveTextToFloat accepts.
        return doubleToSaveText(leaf.get<double>());
    }
    // Null turns into empty text. An array or object passed in directly comes back as its JSON
    // dump.
    return leaf.is_null() ? "" : leaf.dump();
}

}  // namespace VeskUtils::Data
