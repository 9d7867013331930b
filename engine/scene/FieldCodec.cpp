/*
 * Reads number lists and colours from JSON, checking the form of a value in full before converting
 * any part of it.
 */
#include "engine/scene/FieldCodec.h"

#include <cstdlib>

namespace engine {

std::vector<float> readFloats(const Json& json, LoadContext& context,
                              std::initializer_list<std::size_t> sizes) {
    const bool sized =
        json.is_array() && std::find(sizes.begin(), sizes.end(), json.size()) != sizes.end();
    if (!sized ||
        !std::all_of(json.begin(), json.end(), [](const Json& v) { return v.is_number(); })) {
        // Names only the first size, so a colour list of two numbers is reported as needing 4.
        context.fail("expected a list of " + std::to_string(*sizes.begin()) + " numbers");
    }
    std::vector<float> values;
    for (const Json& v : json) {
        values.push_back(v.get<float>());
    }
    return values;
}

void FieldCodec<Color>::read(const Json& json, Color& value, LoadContext& context) {
    if (json.is_string()) {
        const std::string text = json.get<std::string>();
        // Each character after the # is checked because strtol would quietly stop at the first one
        // it cannot use.
        const bool hex = (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                         text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            context.fail("expected a colour as #RRGGBB or #RRGGBBAA");
        }
        // Turns two hex digits into 0 to 1: #FF8000 gives 1, 128 / 255 (about 0.5) and 0, with
        // alpha 1.
        auto channel = [&](std::size_t at) {
            return static_cast<float>(std::strtol(text.substr(at, 2).c_str(), nullptr, 16)) /
                   255.0f;
        };
        value = {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    const auto f = readFloats(json, context, {4, 3});
    value = {f[0], f[1], f[2], f.size() > 3 ? f[3] : 1.0f};
}

}  // namespace engine
