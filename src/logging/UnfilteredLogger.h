#pragma once

#include "src/logging/AbstractLogger.h"

namespace VeskUtils::Common::Logging {

// A logger that takes every report, captured console lines included.
class UnfilteredLogger : public AbstractLogger {
public:
    bool CanHandle(const TagArray&, bool) override { return true; }
};

}  // namespace VeskUtils::Common::Logging
