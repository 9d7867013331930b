/*
 * Joins name and value pairs into one percent-encoded string in insertion order; repeated names
 * stay separate pairs, and no pairs give an empty string.
 */
#include "engine/net/WebForm.h"

#include "engine/net/PercentEncoding.h"

namespace engine {

WebForm& WebForm::add(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
    return *this;
}

std::string WebForm::encoded() const {
    std::string text;
    for (const auto& [name, value] : fields_) {
        if (!text.empty()) {
            text += '&';
        }
        text += percentEncode(name) + '=' + percentEncode(value);
    }
    return text;
}

}  // namespace engine
