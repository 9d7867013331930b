#pragma once

#include <string>
#include <string_view>

namespace engine {

// The UTF-8 text with its combining marks taken off ("ă" → "a", "ș" → "s"): canonical
// decomposition, the non-spacing marks dropped, recomposed. Throws InvalidOperationError when
// the Unicode data is unavailable.
std::string withoutCombiningMarks(std::string_view utf8);

}  // namespace engine
