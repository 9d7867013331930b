// A font file of the content. The check either accepts the bytes or names what is wrong; a font
// it accepts is opened and measured by the font library, and either works or is refused with a
// FormatError. Any other failure is a finding.

#include <cstdint>
#include <string>

#include "engine/core/Errors.h"
#include "engine/text/Font.h"
#include "engine/text/FontFileCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (engine::fontFileProblem(bytes)) {
        return 0;
    }
    try {
        engine::Font font("fuzzed", bytes);
        (void)font.width("Ab", 12);
        (void)font.lineSkip(12);
    } catch (const engine::FormatError&) {
    }
    return 0;
}
