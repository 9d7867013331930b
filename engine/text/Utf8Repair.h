#pragma once

#include <string>
#include <string_view>

namespace engine {

// Bytes read as UTF-8 text and written back as UTF-8: each ill-formed part (the longest prefix of
// a sequence that could still have become valid, or a single stray byte) becomes U+FFFD, the way
// the decoders of the web read bytes. Well-formed text comes back unchanged.
std::string replaceInvalidUtf8(std::string_view bytes);

}  // namespace engine
