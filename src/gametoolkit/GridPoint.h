#pragma once

#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::GameUtil {

// A cell address on a board: x is the row (0 at the top), y the column (0 on the left). Where a
// point may be missing, callers hold a std::optional<GridPoint>: two missing points are equal, a
// missing and a present one are not.
class GridPoint {
public:
    static void describe(engine::Fields<GridPoint>& f) {
        f.field("x", &GridPoint::x).field("y", &GridPoint::y);
    }

    constexpr GridPoint() = default;
    constexpr GridPoint(int x, int y) : x(x), y(y) {}
    static constexpr GridPoint Zero() { return {}; }

    constexpr GridPoint operator+(GridPoint o) const { return {x + o.x, y + o.y}; }
    constexpr GridPoint operator-(GridPoint o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const GridPoint&) const = default;
    bool Equals(const GridPoint& other) const { return *this == other; }

    // "(x,y)"; with raw, "x,y", the form parseRaw reads.
    std::string ToString(bool raw = false) const;
    // Reads "x,y"; anything else is a FormatError.
    static GridPoint parseRaw(std::string_view raw);

    explicit operator engine::Vector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    int x = 0;
    int y = 0;
};

}  // namespace VeskUtils::GameUtil
