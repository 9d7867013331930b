#pragma once

#include <string>
#include <vector>

#include "src/logging/LogData.h"

namespace VeskUtils::Common::Logging {

// One batch of records as the log service receives it.
struct LogDataContainer {
    std::vector<LogData> logs;

    // {"logs":[...]}, compact. Text that is not valid UTF-8 is written with U+FFFD in its place,
    // so that one bad message cannot stop a batch from being written.
    std::string ToJson() const;
};

}  // namespace VeskUtils::Common::Logging
