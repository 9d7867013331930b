#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why the bytes are no whole TrueType or OpenType font file, or nothing when their table
// directory is sound and every table it lists lies inside the file. The font library opens a
// truncated file and fails only later, glyph by glyph; it is refused before it gets that far.
std::optional<std::string> fontFileProblem(std::string_view bytes);

}  // namespace engine
