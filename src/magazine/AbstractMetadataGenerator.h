#pragma once

#include <string>

#include "src/magazine/DrawnArea.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// Names the drawn areas of a spread.
class AbstractMetadataGenerator {
public:
    virtual ~AbstractMetadataGenerator() = default;
    virtual std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) = 0;
    virtual void Reset() = 0;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
