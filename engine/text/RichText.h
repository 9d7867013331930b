#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A span of the plain text that belongs to a link, by byte offsets.
struct LinkSpan {
    std::string id;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Text with its link tags taken out: <link="ID">…</link> (or <link=ID>). Other tags stay as they
// are written. A link left open runs to the end.
struct RichText {
    std::string plain;
    std::vector<LinkSpan> links;

    static RichText parse(std::string_view text);
};

}  // namespace engine
