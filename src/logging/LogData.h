#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Json.h"
#include "src/logging/LogLevel.h"
#include "src/logging/Message.h"

namespace VeskUtils::Common::Logging {

// One record for the online log service.
struct LogData {
    static constexpr const char* Version = "1.0.0";

    std::string uuid;
    std::string productID;
    std::string message;
    TagArray tags;
    LogLevel level = LogLevel::INFO;
    std::string stackTrace;
    std::int32_t PID = 0;
    // Whole seconds since 1970-01-01 UTC.
    std::int32_t timestamp = 0;
    std::string NOnce;

    // The writable fields in declaration order, the level as its number; Version is not written.
    engine::Json toJson() const;
};

}  // namespace VeskUtils::Common::Logging
