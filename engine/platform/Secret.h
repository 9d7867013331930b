#pragma once

#include <string>
#include <utility>

namespace engine {

// A key or password read from settings. It has no text form and no stream output, so it cannot
// slip into a console line or a log by accident; the one who needs the value asks for it.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    const std::string& reveal() const noexcept { return value_; }
    bool empty() const noexcept { return value_.empty(); }

private:
    std::string value_;
};

}  // namespace engine
