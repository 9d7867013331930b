#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>

#include "src/logging/Message.h"

namespace VeskUtils::Common::Logging {

// The tags a caller puts on one report: none, a single tag or several, written as they come
// ("NET", {"NET", "CRITICAL"}, a TagArray). A few tags are kept in place, so that reporting with
// them needs no array of its own.
class Tags {
public:
    Tags() = default;
    Tags(const char* tag) : Tags(std::string(tag)) {}
    Tags(std::string tag) : count_(1) { few_[0] = std::move(tag); }
    Tags(std::initializer_list<std::string> tags) {
        if (tags.size() > kFew) {
            many_ = tags;
            inArray_ = true;
            return;
        }
        for (const std::string& tag : tags) {
            few_[count_++] = tag;
        }
    }
    Tags(TagArray tags) : many_(std::move(tags)), inArray_(true) {}

    std::span<const std::string> list() const noexcept {
        return inArray_ ? std::span<const std::string>(many_) : std::span(few_.data(), count_);
    }
    // The tags as an array, if they are kept in one.
    const TagArray* array() const noexcept { return inArray_ ? &many_ : nullptr; }

private:
    static constexpr std::size_t kFew = 4;

    std::array<std::string, kFew> few_;
    std::size_t count_ = 0;
    TagArray many_;
    bool inArray_ = false;
};

}  // namespace VeskUtils::Common::Logging
