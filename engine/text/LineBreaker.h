#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// One line of laid-out text: bytes [begin, end) of the plain text, and its width in pixels.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    int width = 0;
};

// Splits text into lines at line breaks and, with a wrap width, so that each line fits, where the
// Unicode line-breaking rules allow (after blanks and hyphens; not at a no-break space, not
// before closing punctuation); a word wider than the whole width is split between letters.
// Blanks at a wrap are dropped. `measure` gives the drawn width of a piece of text.
std::vector<TextLine> breakLines(std::string_view text,
                                 const std::function<int(std::string_view)>& measure,
                                 std::optional<int> wrapWidth);

}  // namespace engine
