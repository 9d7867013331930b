#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/common/Resolution.h"

namespace VeskUtils::Common {

// Text helpers. Texts are UTF-8; lengths count characters, not bytes.
class StringUtils {
public:
    // Breaks the text into lines of at most nrChar - 1 characters where its words allow, and at
    // every lineFeed.
    static std::vector<std::string> WordWrap(std::string_view input, int nrChar,
                                             std::string_view lineFeed);

    static std::string Base64Encode(std::string_view plainText);
    // Fails with a format error when the text is not Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);

    static std::string resolutionToString(const Resolution& resolution);
    // "1024x768" -> 1024 x 768; fails with a format error on any other form.
    static Resolution stringToResolution(std::string_view rez);

    // Whether the character, or the text, reads as a 32-bit integer.
    static bool isInt(char c);
    static bool isInt(std::string_view text);

    // The text with every accent and other non-spacing mark dropped (ă -> a, ș -> s).
    static std::string RemoveAccents(std::string_view text);
    // The line terminator the text uses, or the platform's when it has none.
    static std::string DetectNewLine(std::string_view originalString);
    // A file name with blanks and brackets turned into single "_" and no accents.
    static std::string NormalizeFileName(std::string_view filename);
};

}  // namespace VeskUtils::Common
