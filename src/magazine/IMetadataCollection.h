#pragma once

#include <vector>

namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata {

// The areas of one spread, in creation order.
template <class AreaType>
class IMetadataCollection {
public:
    virtual ~IMetadataCollection() = default;
    virtual const std::vector<AreaType>& Areas() const = 0;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata
