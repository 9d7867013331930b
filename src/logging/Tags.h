#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "src/logging/Message.h"

namespace VeskUtils::Common::Logging {

// The tags a caller puts on one report: none, a single tag or several, written as they come
// ("NET", {"NET", "CRITICAL"}, a TagArray).
class Tags {
public:
    Tags() = default;
    Tags(const char* tag) : list_{std::string(tag)} {}
    Tags(std::string tag) : list_{std::move(tag)} {}
    Tags(std::initializer_list<std::string> tags) : list_(tags) {}
    Tags(TagArray tags) : list_(std::move(tags)) {}

    const TagArray& list() const noexcept { return list_; }

private:
    TagArray list_;
};

}  // namespace VeskUtils::Common::Logging
