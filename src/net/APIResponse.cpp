/*
 * Turns the Status value of an API answer into the enum, accepting exactly 0, 1, "OK" or "ERROR".
 */
#include "src/net/APIResponse.h"

#include <cstdint>

namespace VeskUtils::Net {

APIStatus apiStatusFromJson(const engine::Json& json) {
    if (json.is_number_integer()) {
        // Read at full width: narrowing to int first would take 4294967296 for 0.
        const std::int64_t value = json.get<std::int64_t>();
        if (value == 0 || value == 1) {
            return static_cast<APIStatus>(value);
        }
    } else if (json.is_string()) {
        const auto name = json.get<std::string>();
        if (name == "OK") {
            return APIStatus::OK;
        }
        if (name == "ERROR") {
            return APIStatus::ERROR;
        }
    }
    // Reached by numbers such as 2, by names in another case such as "ok", and by values of other
    // types.
    throw engine::FormatError("An API answer's Status is OK or ERROR.");
}

}  // namespace VeskUtils::Net
