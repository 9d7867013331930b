#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/scene/Fields.h"

namespace VeskUtils::Interface::VirtualRevista {

// An entry of the table of contents: the page it opens.
class ContentButton final : public engine::Component {
public:
    static void describe(engine::Fields<ContentButton>& fields) {
        fields.field("chapterPageIndex", &ContentButton::chapterPageIndex);
    }

    std::int32_t chapterPageIndex = 0;
};

}  // namespace VeskUtils::Interface::VirtualRevista
