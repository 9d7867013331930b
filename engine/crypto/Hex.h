#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/Bytes.h"

namespace engine {

// Two lower-case digits per byte, no separators.
std::string toHex(ByteView bytes);
// Either case; an odd length or a non-digit is a FormatError.
Bytes fromHex(std::string_view text);

}  // namespace engine
