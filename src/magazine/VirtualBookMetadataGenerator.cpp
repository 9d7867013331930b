/*
 * Names an area by the page its side belongs to and its place there: with left page 12, index 2 on
 * the right side gives "13_3".
 */
#include "src/magazine/VirtualBookMetadataGenerator.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Internal {

std::string VirtualBookMetadataGenerator::Generate(const DrawnArea& area, int leftPageNumber,
                                                   int indexOnPage) {
    const int page = area.Side() == DrawAreaSide::Right ? leftPageNumber + 1 : leftPageNumber;
    return std::to_string(page) + "_" + std::to_string(indexOnPage + 1);
}

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Internal
