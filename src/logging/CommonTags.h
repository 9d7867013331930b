#pragma once

namespace VeskUtils::Common::Logging {

// Tags that callers put on their reports.
struct CommonTags {
    static constexpr const char* FILE_TAG = "SAVE_FILE";
    // Marks an error as critical for the online log service.
    static constexpr const char* CRITICAL = "CRITICAL";
};

// Tags the logging system adds itself to say how severe a report is.
struct LevelTags {
    static constexpr const char* ERROR = "ERROR";
    static constexpr const char* WARNING = "WARNING";
    static constexpr const char* EXCEPTION = "EXCEPTION";
    static constexpr const char* ASSERT = "ASSERT";
};

}  // namespace VeskUtils::Common::Logging
