#pragma once

#include <string>
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::GameUtil {

// An inclusive integer range with a name, as games set them in the editor. The ends are kept as
// given: a range from 7 to 3 stays reversed.
class NumberRange {
public:
    enum class ComparisonMethod : int { EQ_MIN_ONLY = 0, EQ_MAX_ONLY = 1, EQ_NONE = 2, EQ = 3 };

    NumberRange() : NumberRange(0, 1, "unnamed") {}
    NumberRange(int _min, int _max) : NumberRange(_min, _max, "unnamed") {}
    // Fails when the ends are equal.
    NumberRange(int _min, int _max, std::string name);

    int min() const noexcept { return nrMin; }
    int max() const noexcept { return nrMax; }
    const std::string& name() const noexcept { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    // Whether nr lies between the ends, each end included or not as m says.
    bool verify(int nr, ComparisonMethod m) const;
    // Every integer from the smaller end to the larger, ascending.
    std::vector<int> getArray() const;
    // "[3-7]"
    std::string ToString() const;

    static void describe(engine::Fields<NumberRange>& f) {
        f.field("nrMin", &NumberRange::nrMin)
            .field("nrMax", &NumberRange::nrMax)
            .field("_name", &NumberRange::_name);
    }

private:
    int nrMin = 0;
    int nrMax = 1;
    std::string _name = "unnamed";
};

}  // namespace VeskUtils::GameUtil
