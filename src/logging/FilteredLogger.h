#pragma once

#include <span>
#include <string>

#include "engine/core/ReadMostly.h"
#include "src/logging/AbstractLogger.h"

namespace VeskUtils::Common::Logging {

// A logger that takes only reports carrying one of its tags (exact, case-sensitive), whether
// reported or captured.
class FilteredLogger : public AbstractLogger {
public:
    explicit FilteredLogger(TagArray handledTags);

    TagArray HandledTags() const;
    void SetHandledTags(TagArray handledTags);

    bool CanHandle(const TagArray& tags, bool isCapture) final;
    // Looks at the report's tags as they are: only a report this logger takes is copied for it.
    void Take(const Report& report, bool isCapture) override;

private:
    bool handlesAny(std::span<const std::string> tags) const;

    // Reports may arrive on any thread while the tags change; they read the tags without a lock.
    engine::ReadMostly<TagArray> _handledTags;
};

}  // namespace VeskUtils::Common::Logging
