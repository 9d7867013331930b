#pragma once

namespace VeskUtils::Common {

// A screen size in pixels.
struct Resolution {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const Resolution&) const = default;
};

}  // namespace VeskUtils::Common
