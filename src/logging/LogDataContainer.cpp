/*
 * Wraps the records, in their order, in one JSON object under "logs"; without records the array is
 * empty.
 */
#include "src/logging/LogDataContainer.h"

namespace VeskUtils::Common::Logging {

std::string LogDataContainer::ToJson() const {
    engine::Json records = engine::Json::array();
    for (const LogData& record : logs) {
        records.push_back(record.toJson());
    }
    engine::Json json = engine::Json::object();
    json["logs"] = std::move(records);
    // An indent of -1 keeps the text on one line; `replace` substitutes invalid UTF-8, where the
    // strict handler would throw.
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

}  // namespace VeskUtils::Common::Logging
