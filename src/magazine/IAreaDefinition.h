#pragma once

#include "src/magazine/AreaRect.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata {

// What an area manager needs of one area of a metadata file.
class IAreaDefinition {
public:
    virtual ~IAreaDefinition() = default;
    virtual const AreaRect& Rect() const = 0;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata
