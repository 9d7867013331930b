#pragma once

#include <span>
#include <string>

#include "src/magazine/DrawnArea.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

// Turns the drawn areas of a spread into the content of its metadata file.
class AbstractDataSerializer {
public:
    virtual ~AbstractDataSerializer() = default;
    virtual std::string GetData(std::span<const DrawnArea* const> drawnAreas) = 0;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
