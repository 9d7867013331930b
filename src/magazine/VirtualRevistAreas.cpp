/*
 * Turns the JSON text of one spread into a list of areas, dropping the entries it cannot use and
 * keeping the rest in file order. FromJson finds the array, then asks rectOf and metadataOf about
 * each entry. Both look members up without regard to case, and an empty optional travels upwards
 * as the sign of a bad value.
 */
#include "src/magazine/VirtualRevistAreas.h"

#include <cmath>

#include "engine/core/AsciiText.h"
#include "engine/scene/Json.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata {
namespace {

// The member whose key reads as `key` when both are lower-cased; the first of several.
const engine::Json* member(const engine::Json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullptr;
    }
    for (const auto& [name, value] : object.items()) {
        // Only the name from the file is lower-cased, so callers must pass `key` in lower case or
        // it matches nothing.
        if (engine::toLowerAscii(name) == key) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<float> finiteNumber(const engine::Json& object, std::string_view key) {
    const engine::Json* value = member(object, key);
    if (!value || !value->is_number()) {
        return std::nullopt;
    }
    const double number = value->get<double>();
    const auto narrowed = static_cast<float>(number);
    // Tested again after narrowing: 1e300 is finite as a double but not as a float.
    if (!std::isfinite(number) || !std::isfinite(narrowed)) {
        return std::nullopt;
    }
    return narrowed;
}

// The position is optional: a missing or unusable coordinate becomes 0 and does not cost the area
// its place in the list.
engine::Vector3 position(const engine::Json& rect) {
    const engine::Json* given = member(rect, "position");
    if (!given) {
        return {};
    }
    return {finiteNumber(*given, "x").value_or(0), finiteNumber(*given, "y").value_or(0),
            finiteNumber(*given, "z").value_or(0)};
}

std::optional<AreaRect> rectOf(const engine::Json& area) {
    const engine::Json* rect = member(area, "rect");
    if (!rect) {
        return std::nullopt;
    }
    const auto x = finiteNumber(*rect, "x");
    const auto y = finiteNumber(*rect, "y");
    const auto width = finiteNumber(*rect, "width");
    const auto height = finiteNumber(*rect, "height");
    // The far corner is tested too, since x and width of 3e38 are each finite as floats while
    // their sum is not.
    if (!x || !y || !width || !height || *width <= 0 || *height <= 0 ||
        !std::isfinite(*x + *width) || !std::isfinite(*y + *height)) {
        return std::nullopt;
    }
    return AreaRect(*x, *y, *width, *height, position(*rect));
}

bool plainName(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') {
            return false;
        }
    }
    return true;
}

std::optional<std::string> metadataOf(const engine::Json& area) {
    const engine::Json* metadata = member(area, "metadata");
    if (!metadata || !metadata->is_string() || !plainName(metadata->get<std::string>())) {
        return std::nullopt;
    }
    return metadata->get<std::string>();
}

}  // namespace

std::optional<VirtualRevistAreas> VirtualRevistAreas::FromJson(std::string_view text,
                                                               const Warn& warn) {
    // The last argument turns exceptions off, so malformed text yields a value that is no object
    // and the lookup below returns null.
    const engine::Json file = engine::Json::parse(text, nullptr, false);
    const engine::Json* areas = member(file, "areas");
    if (!areas || !areas->is_array()) {
        return std::nullopt;
    }
    std::vector<VirtualRevistArea> read;
    for (std::size_t i = 0; i < areas->size(); ++i) {
        const engine::Json& area = (*areas)[i];
        const auto rect = rectOf(area);
        const auto metadata = metadataOf(area);
        // An entry with both faults is reported once, for its rectangle. The index in the message
        // counts from 0 in the file's array.
        if (!rect) {
            warn("Area " + std::to_string(i) + " skipped: no usable Rect");
        } else if (!metadata) {
            warn("Area " + std::to_string(i) + " skipped: no usable Metadata");
        } else {
            read.emplace_back(*rect, *metadata);
        }
    }
    return VirtualRevistAreas(std::move(read));
}

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata
