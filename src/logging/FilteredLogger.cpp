/*
 * Passes a report to Deliver only when at least one of its tags equals a handled tag. CanHandle
 * and Take both decide through handlesAny, so they apply the same test.
 */
#include "src/logging/FilteredLogger.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace VeskUtils::Common::Logging {

FilteredLogger::FilteredLogger(TagArray handledTags) : _handledTags(std::move(handledTags)) {
    // An empty list is reported but still accepted; the logger then matches nothing until
    // SetHandledTags gives it tags.
    if (_handledTags.read().empty()) {
        engine::Console::error("You created a FilteredLogger that can handle no tags!");
    }
}

TagArray FilteredLogger::HandledTags() const {
    return _handledTags.read();
}

void FilteredLogger::SetHandledTags(TagArray handledTags) {
    _handledTags.update([&handledTags](TagArray& tags) { tags = std::move(handledTags); });
}

bool FilteredLogger::CanHandle(const TagArray& tags, bool) {
    return handlesAny(tags);
}

void FilteredLogger::Take(const Report& report, bool) {
    if (handlesAny(report.tags())) {
        Deliver(report);
    }
}

bool FilteredLogger::handlesAny(std::span<const std::string> tags) const {
    const TagArray& handled = _handledTags.read();
    // A report without tags never matches, since any_of over an empty range is false.
    return std::any_of(tags.begin(), tags.end(), [&handled](const std::string& tag) {
        return std::find(handled.begin(), handled.end(), tag) != handled.end();
    });
}

}  // namespace VeskUtils::Common::Logging
