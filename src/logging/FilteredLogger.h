#pragma once

#include <mutex>

#include "src/logging/AbstractLogger.h"

namespace VeskUtils::Common::Logging {

// A logger that takes only reports carrying one of its tags (exact, case-sensitive), whether
// reported or captured.
class FilteredLogger : public AbstractLogger {
public:
    explicit FilteredLogger(TagArray handledTags);

    TagArray HandledTags() const;
    void SetHandledTags(TagArray handledTags);

    bool CanHandle(const TagArray& tags, bool isCapture) override;

private:
    // Reports may arrive on any thread while the tags change.
    mutable std::mutex _tagsMutex;
    TagArray _handledTags;
};

}  // namespace VeskUtils::Common::Logging
