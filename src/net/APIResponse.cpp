#include "src/net/APIResponse.h"

namespace VeskUtils::Net {

APIStatus apiStatusFromJson(const engine::Json& json) {
    if (json.is_number_integer()) {
        const int value = json.get<int>();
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
    throw engine::FormatError("An API answer's Status is OK or ERROR.");
}

}  // namespace VeskUtils::Net
