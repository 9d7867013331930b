/*
 * Turns a spread's drawn areas into JSON text for its metadata file. GetData makes one entry per
 * area in the order given, passing the rectangle's numbers through hundredths before they are
 * written.
 */
#include "src/magazine/AreaJsonSerializer.h"

#include <cmath>

#include "engine/scene/Json.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {
namespace {

// Hundredths of a world unit, written as short decimals rather than as the nearest double of a
// float.
double hundredths(float value) {
    // Widening to double comes first: 0.1f becomes about 0.10000000149, times 100 rounds to 10,
    // and 10 / 100 is written as 0.1.
    return std::round(static_cast<double>(value) * 100) / 100;
}

}  // namespace

std::string AreaJsonSerializer::GetData(std::span<const DrawnArea* const> drawnAreas) {
    engine::Json areas = engine::Json::array();
    for (const DrawnArea* area : drawnAreas) {
        const engine::Rect& rect = area->AreaRect();
        const double x = hundredths(rect.x);
        const double y = hundredths(rect.y);
        const engine::Json position = {{"x", x}, {"y", y}, {"z", 0}};
        areas.push_back({{"Rect",
                          {{"x", x},
                           {"y", y},
                           {"width", hundredths(rect.width)},
                           {"height", hundredths(rect.height)},
                           {"position", position}}},
                         {"Metadata", area->Metadata()}});
    }
    // With no areas the list is still an array, so the file keeps its "Areas" key with an empty
    // list.
    return engine::Json{{"Areas", areas}}.dump(2) + "\n";
}

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
