#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// The standard alphabet with "=" padding.
std::string base64Encode(ByteView bytes);
// Blanks, tabs and line breaks between characters are skipped. Anything else that is not
// Base64 (a foreign character, a length that is not a multiple of four, misplaced padding) is a
// FormatError.
Bytes base64Decode(std::string_view text);

}  // namespace engine
