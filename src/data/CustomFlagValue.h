#pragma once

#include <string>
#include <type_traits>
#include <variant>

namespace VeskUtils::Data {

// The value of a custom settings flag: one of the four allowed types, or a marker that the caller
// used another type (which the settings refuse with their message).
class CustomFlagValue {
public:
    struct Unsupported {};
    using Value = std::variant<Unsupported, std::string, int, bool, float>;

    template <class T>
    static CustomFlagValue of(T value) {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, float>) {
            return CustomFlagValue(Value(std::move(value)));
        } else {
            return CustomFlagValue(Value(Unsupported{}));
        }
    }

    template <class T>
    T as() const {
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int> ||
                      std::is_same_v<T, bool> || std::is_same_v<T, float>) {
            const T* held = std::get_if<T>(&value_);
            return held ? *held : T{};
        } else {
            return T{};
        }
    }

    bool supported() const noexcept { return !std::holds_alternative<Unsupported>(value_); }
    Value& value() noexcept { return value_; }
    const Value& value() const noexcept { return value_; }

private:
    explicit CustomFlagValue(Value value) : value_(std::move(value)) {}
    Value value_;
};

}  // namespace VeskUtils::Data
