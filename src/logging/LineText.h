#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "src/logging/Message.h"

namespace VeskUtils::Common::Logging {

enum class TagCase { AsGiven, Upper };

// The tags of one line, as views: `first` when there is one, then `rest`.
struct LineTags {
    std::optional<std::string_view> first;
    std::span<const std::string> rest;

    bool empty() const noexcept { return !first && rest.empty(); }
    TagArray array() const;
};

// "[TAG]" for each tag in order, a blank and the message; the message alone without tags. A null
// message reads "null". The size of that text, and the text written at `out` (returning its end).
std::size_t lineTextSize(const LineTags& tags, const std::optional<std::string_view>& message);
char* writeLineText(char* out, const LineTags& tags, const std::optional<std::string_view>& message,
                    TagCase tagCase);
std::string lineText(const TagArray& tags, const Message& message, TagCase tagCase);

// The view of a message's text: none when the message is null.
inline std::optional<std::string_view> textOf(const Message& message) {
    return message ? std::optional<std::string_view>(*message) : std::nullopt;
}

}  // namespace VeskUtils::Common::Logging
