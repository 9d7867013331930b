/*
 * Strips accents from UTF-8 text by way of ICU's UTF-16 strings: the text is split into base
 * characters and marks, the marks are filtered out, and the rest is joined again and converted
 * back.
 */
#include "engine/text/Unicode.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstdint>

#include "engine/core/Errors.h"

namespace engine {

std::string withoutCombiningMarks(std::string_view utf8) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* decompose = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* compose = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("Unicode normalisation is unavailable: ") +
                                    u_errorName(status));
    }
    const icu::UnicodeString decomposed =
        decompose->normalize(icu::UnicodeString::fromUTF8(icu::StringPiece(
                                 utf8.data(), static_cast<std::int32_t>(utf8.size()))),
                             status);
    icu::UnicodeString kept;
    for (std::int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        // Spacing and enclosing marks have other types and stay in the text.
        if (u_charType(c) != U_NON_SPACING_MARK) {
            kept.append(c);
        }
        // A character beyond the basic plane takes two UTF-16 units, so a fixed step of one would
        // land inside its surrogate pair.
        i += U16_LENGTH(c);
    }
    // Decomposition also splits Hangul syllables into letters that are not marks; composing joins
    // them again.
    const icu::UnicodeString composed = compose->normalize(kept, status);
    // One check covers both normalisations, since ICU calls do nothing when handed a status that
    // already holds a failure.
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("Unicode normalisation failed: ") +
                                    u_errorName(status));
    }
    std::string result;
    composed.toUTF8String(result);
    return result;
}

}  // namespace engine
