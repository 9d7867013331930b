/*
 * Repairs UTF-8 by a round trip through UTF-16: decoding puts U+FFFD in place of what cannot be
 * read, and encoding the result gives well-formed bytes. replaceInvalidUtf8() checks the length
 * first, because ICU counts in 32-bit integers and both helpers narrow their sizes without a check
 * of their own. Each helper calls ICU once for the length and once to fill a string of just that
 * size.
 */
#include "engine/text/Utf8Repair.h"

#include <unicode/ustring.h>

#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr UChar32 kReplacement = 0xFFFD;

void check(UErrorCode status, const char* step) {
    if (U_FAILURE(status)) {
        throw InvalidOperationError(std::string("UTF-8 repair failed to ") + step + ": " +
                                    u_errorName(status));
    }
}

// Two passes each way: the first only measures.
std::u16string toUtf16(std::string_view bytes) {
    const auto length = static_cast<std::int32_t>(bytes.size());
    std::int32_t units = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(nullptr, 0, &units, bytes.data(), length, kReplacement, nullptr, &status);
    // With no room given, ICU reports an overflow whenever there is something to write and still
    // sets the length, so that status is the expected one here.
    if (status != U_BUFFER_OVERFLOW_ERROR) {
        check(status, "measure");
    }
    std::u16string text(static_cast<std::size_t>(units), u'\0');
    status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(text.data(), units, nullptr, bytes.data(), length, kReplacement, nullptr,
                         &status);
    // The buffer has no spare unit for a terminator, which ICU reports as a warning; U_FAILURE
    // lets warnings pass.
    check(status, "decode");
    return text;
}

std::string toUtf8(const std::u16string& text) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t bytes = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(nullptr, 0, &bytes, text.data(), length, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR) {
        check(status, "measure");
    }
    std::string utf8(static_cast<std::size_t>(bytes), '\0');
    status = U_ZERO_ERROR;
    u_strToUTF8(utf8.data(), bytes, nullptr, text.data(), length, &status);
    check(status, "encode");
    return utf8;
}

}  // namespace

std::string replaceInvalidUtf8(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    // Each byte gives at most one UTF-16 unit, and each unit at most three bytes back.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 3)) {
        throw ArgumentError("The text is too long to read as UTF-8. (Parameter 'bytes')");
    }
    return toUtf8(toUtf16(bytes));
}

}  // namespace engine
