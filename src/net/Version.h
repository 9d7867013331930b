#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskUtils::Net {

// A version number of two to four dot-separated non-negative integers ("1.2", "1.2.0.7").
// Missing parts compare lower than present ones, so 1.2 < 1.2.0.
class Version {
public:
    // Nothing when the text is not such a number.
    static std::optional<Version> parse(std::string_view text);

    const std::vector<int>& parts() const noexcept { return parts_; }
    std::string ToString() const;

    std::strong_ordering operator<=>(const Version& other) const;
    bool operator==(const Version& other) const = default;

private:
    explicit Version(std::vector<int> parts) : parts_(std::move(parts)) {}
    std::vector<int> parts_;
};

}  // namespace VeskUtils::Net
