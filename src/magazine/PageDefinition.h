#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface::VirtualRevista {

// One spread of the magazine: the page numbers shown together, left first, and its images while
// they are loaded.
struct PageDefinition {
    static void describe(engine::Fields<PageDefinition>& fields) {
        fields.field("pageNumbers", &PageDefinition::pageNumbers);
    }

    std::vector<std::int32_t> pageNumbers;
    // The spread image; empty while not cached.
    engine::Ref<engine::Sprite> page;
    // Two per page number ("<page>_1", "<page>_2"), missing ones empty; nothing while not loaded.
    std::optional<std::vector<engine::Ref<engine::Sprite>>> detailSprites;
    bool isActiveInCache = false;

    // The page numbers joined by "-" ("2-3"): the name of the spread image.
    std::string ToString() const;
    bool contains(int pageNumber) const;
    // Detail image i of this spread; empty when it is missing or the spread has no such region
    // (a one-page spread has two).
    engine::Ref<engine::Sprite> detail(std::size_t index) const;
};

}  // namespace VeskUtils::Interface::VirtualRevista
