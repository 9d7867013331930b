#pragma once

namespace VeskUtils::Common::Logging {

// The severity of an online log record, in syslog order; written as its number.
enum class LogLevel {
    EMERGENCY = 0,
    ALERT = 1,
    CRITICAL = 2,
    ERROR = 3,
    WARNING = 4,
    NOTICE = 5,
    INFO = 6,
    DEBUG = 7,
};

}  // namespace VeskUtils::Common::Logging
