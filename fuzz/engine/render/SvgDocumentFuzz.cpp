// An SVG file of the content, checked before it is rasterised. The check either accepts the text
// or names what is wrong; it must never crash or hang, and a document it accepts must be refused
// once its last '>' (and what follows) is cut off: a truncated file is never drawn half.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/render/SvgCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!engine::svgDocumentProblem(text)) {
        const std::size_t last = text.rfind('>');
        if (last == std::string_view::npos || !engine::svgDocumentProblem(text.substr(0, last))) {
            std::abort();
        }
    }
    return 0;
}
