/*
 * Turns one record into a JSON object. The keys are spelled out here, so renaming a field does not
 * change what is sent.
 */
#include "src/logging/LogData.h"

namespace VeskUtils::Common::Logging {

engine::Json LogData::toJson() const {
    engine::Json json = engine::Json::object();
    json["uuid"] = uuid;
    json["productID"] = productID;
    json["message"] = message;
    json["tags"] = tags;
    // Changing an enumerator's value changes the number sent.
    json["level"] = static_cast<int>(level);
    json["stackTrace"] = stackTrace;
    json["PID"] = PID;
    json["timestamp"] = timestamp;
    json["NOnce"] = NOnce;
    return json;
}

}  // namespace VeskUtils::Common::Logging
