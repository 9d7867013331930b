#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// Fields of a form POST, sent url-encoded in the order they were added.
class WebForm {
public:
    static constexpr const char* kContentType = "application/x-www-form-urlencoded";

    WebForm& add(std::string name, std::string value);
    // "name=value&name2=value2", each part percent-encoded.
    std::string encoded() const;
    bool empty() const noexcept { return fields_.empty(); }

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine
