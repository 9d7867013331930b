/*
 * Answers queries about one spread without changing it: its joined name, its pages and its detail
 * images.
 */
#include "src/magazine/PageDefinition.h"

#include <algorithm>

namespace VeskUtils::Interface::VirtualRevista {

std::string PageDefinition::ToString() const {
    std::string text;
    for (const std::int32_t number : pageNumbers) {
        // The text is empty only before the first number, so no "-" leads; no numbers give an
        // empty string.
        text += (text.empty() ? "" : "-") + std::to_string(number);
    }
    return text;
}

bool PageDefinition::contains(int pageNumber) const {
    return std::find(pageNumbers.begin(), pageNumbers.end(), pageNumber) != pageNumbers.end();
}

engine::Ref<engine::Sprite> PageDefinition::detail(std::size_t index) const {
    if (!detailSprites || index >= detailSprites->size()) {
        return nullptr;
    }
    return (*detailSprites)[index];
}

}  // namespace VeskUtils::Interface::VirtualRevista
