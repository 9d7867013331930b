#pragma once

#include "src/magazine/AbstractDataSerializer.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// Writes a metadata file as the reader reads it: {"Areas": [{"Rect": {...}, "Metadata": ...}]},
// indented by two blanks, ending in a line break.
class AreaJsonSerializer final : public AbstractDataSerializer {
public:
    std::string GetData(std::span<const DrawnArea* const> drawnAreas) override;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
