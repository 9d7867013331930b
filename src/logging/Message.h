#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace VeskUtils::Common::Logging {

// The text form of a reported object; empty when the object is null.
using Message = std::optional<std::string>;
using TagArray = std::vector<std::string>;

// Any reportable value as its text: null pointers become a null message, floating-point numbers
// their shortest exact form, everything else what it writes to a stream.
template <class T>
Message toMessage(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, Message>) {
        return value;
    } else if constexpr (std::is_convertible_v<const T&, const char*>) {
        const char* text = value;
        return text ? Message(text) : std::nullopt;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        char digits[64];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        return std::string(digits, end);
    } else {
        std::ostringstream text;
        text << std::boolalpha << value;
        return text.str();
    }
}

// A reported value's text for the length of one report: a view of the caller's own text where
// there is one, so that nothing is copied, else the text made as toMessage makes it. A null
// value has no text.
class MessageText {
public:
    template <class T>
    explicit MessageText(const T& value) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
        } else if constexpr (std::is_same_v<T, Message>) {
            if (value) {
                view_ = *value;
            }
        } else if constexpr (std::is_convertible_v<const T&, const char*>) {
            if (const char* text = value) {
                view_ = text;
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            view_ = std::string_view(value);
        } else {
            made_ = *toMessage(value);
            view_ = made_;
        }
    }
    MessageText(const MessageText&) = delete;
    MessageText& operator=(const MessageText&) = delete;

    const std::optional<std::string_view>& view() const noexcept { return view_; }

private:
    std::string made_;
    std::optional<std::string_view> view_;
};

}  // namespace VeskUtils::Common::Logging
