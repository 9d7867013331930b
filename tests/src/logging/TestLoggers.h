/*
 * Lets logging tests see what reached a logger, or make that logger fail. The four overridden log
 * calls go through one private function, which stores the formatted line in a public list or
 * throws first. The severity is not passed along, so tests compare text alone.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "src/logging/FilteredLogger.h"
#include "src/logging/UnfilteredLogger.h"

namespace VeskUtils::Common::Logging::test {

// A logger that remembers the line text of every report it takes, or throws when told to.
template <class Base>
class Recording : public Base {
public:
    using Base::Base;

    void LogError(const TagArray& tags, const Message& message) override { take(tags, message); }
    void LogException(const TagArray& tags, const std::exception_ptr&) override {
        take(tags, "exception");
    }
    void LogWarning(const TagArray& tags, const Message& message) override { take(tags, message); }
    void Log(const TagArray& tags, const Message& message) override { take(tags, message); }

    std::vector<std::string> received;
    bool throws = false;

private:
    void take(const TagArray& tags, const Message& message) {
        // Throwing comes before the append, so a failed report leaves `received` as it was.
        if (throws) {
            throw std::runtime_error("logger failed");
        }
        received.push_back(this->WriteTag(tags, message));
    }
};

using RecordingLogger = Recording<UnfilteredLogger>;
using RecordingFilteredLogger = Recording<FilteredLogger>;

}  // namespace VeskUtils::Common::Logging::test
