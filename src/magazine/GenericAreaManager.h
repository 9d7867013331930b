#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "src/magazine/ClickablePageArea.h"

namespace VeskUtils::Interface::VirtualRevista::Areas {

// Turns the metadata of a spread into clickable areas and takes them away again.
template <class CollectionType, class AreaType>
class GenericAreaManager : public engine::Component {
public:
    // The metadata of the spread of that page; nothing when it has none.
    virtual std::optional<CollectionType> LoadPageMetadata(int pageNumber) = 0;
    // Removes the areas made for the current spread.
    virtual void Clear() = 0;
    virtual std::vector<engine::Ref<ClickablePageArea>> CreatePageAreas(
        const CollectionType& areaCollection) = 0;
    // Nothing when the area cannot be made.
    virtual engine::Ref<ClickablePageArea> CreatePageArea(const AreaType& area) = 0;

protected:
    GenericAreaManager() = default;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas
