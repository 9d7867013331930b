#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why SVG text is not a whole, well-formed XML document with an <svg> root, or nothing when it
// is. The rasteriser draws whatever part of a document it can parse, so a truncated or damaged
// file would show half a picture; it is refused before it gets that far.
std::optional<std::string> svgDocumentProblem(std::string_view text);

}  // namespace engine
