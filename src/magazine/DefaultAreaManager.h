#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Fields.h"
#include "src/magazine/GenericAreaManager.h"
#include "src/magazine/VirtualRevistArea.h"
#include "src/magazine/VirtualRevistAreas.h"

namespace VeskUtils::Interface::VirtualRevista::Areas {

// Reads the areas of a spread from the text resource JsonPath + "/Page" + its left page number
// and makes one ClickablePageArea object per area.
class DefaultAreaManager final
    : public GenericAreaManager<Metadata::VirtualRevistAreas, Metadata::VirtualRevistArea> {
public:
    static void describe(engine::Fields<DefaultAreaManager>& fields);

    std::string JsonPath;

    const std::vector<engine::Ref<ClickablePageArea>>& PageAreas() const { return _pageAreas; }

    std::optional<Metadata::VirtualRevistAreas> LoadPageMetadata(int pageNumber) override;
    void Clear() override;
    std::vector<engine::Ref<ClickablePageArea>> CreatePageAreas(
        const Metadata::VirtualRevistAreas& areaCollection) override;
    engine::Ref<ClickablePageArea> CreatePageArea(const Metadata::VirtualRevistArea& area) override;

private:
    std::vector<engine::Ref<ClickablePageArea>> _pageAreas;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas
