#include "src/logging/FilteredLogger.h"

#include <algorithm>

#include "engine/core/Console.h"

namespace VeskUtils::Common::Logging {

FilteredLogger::FilteredLogger(TagArray handledTags) : _handledTags(std::move(handledTags)) {
    if (_handledTags.empty()) {
        engine::Console::error("You created a FilteredLogger that can handle no tags!");
    }
}

TagArray FilteredLogger::HandledTags() const {
    std::lock_guard lock(_tagsMutex);
    return _handledTags;
}

void FilteredLogger::SetHandledTags(TagArray handledTags) {
    std::lock_guard lock(_tagsMutex);
    _handledTags = std::move(handledTags);
}

bool FilteredLogger::CanHandle(const TagArray& tags, bool) {
    std::lock_guard lock(_tagsMutex);
    return std::any_of(tags.begin(), tags.end(), [this](const std::string& tag) {
        return std::find(_handledTags.begin(), _handledTags.end(), tag) != _handledTags.end();
    });
}

}  // namespace VeskUtils::Common::Logging
