#pragma once

#include "src/magazine/AbstractMetadataGenerator.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// "<page>_<index from 1>": the page is the right one of the spread for an area right of the
// centre line.
class VirtualBookMetadataGenerator final : public AbstractMetadataGenerator {
public:
    std::string Generate(const DrawnArea& area, int leftPageNumber, int indexOnPage) override;
    void Reset() override {}
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
