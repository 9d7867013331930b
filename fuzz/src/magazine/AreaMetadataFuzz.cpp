// A page area metadata file. Reading it gives areas or nothing; every area it gives has finite
// corners, a finite positive size and a plain name (it names a resource), no more areas come
// than the text could describe, and each area left out is told once. Anything else is a finding.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/magazine/VirtualRevistAreas.h"

namespace {

using VeskUtils::Interface::VirtualRevista::Areas::Metadata::VirtualRevistArea;

bool sound(const VirtualRevistArea& area) {
    const auto& rect = area.Rect();
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !(rect.width > 0) ||
        !(rect.height > 0) || !std::isfinite(rect.x + rect.width) ||
        !std::isfinite(rect.y + rect.height)) {
        return false;
    }
    const std::string& name = area.Metadata();
    if (name.empty()) {
        return false;
    }
    for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t skipped = 0;
    const auto areas =
        VeskUtils::Interface::VirtualRevista::Areas::Metadata::VirtualRevistAreas::FromJson(
            text, [&](const std::string&) { ++skipped; });
    if (!areas) {
        if (skipped != 0) {
            std::abort();
        }
        return 0;
    }
    // Every element of the list takes at least one character of the text.
    if (areas->Areas().size() + skipped > size) {
        std::abort();
    }
    for (const auto& area : areas->Areas()) {
        if (!sound(area)) {
            std::abort();
        }
    }
    return 0;
}
