#pragma once

#include <string>

#include "src/magazine/AreaRect.h"
#include "src/magazine/IAreaDefinition.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata {

// One area of a metadata file: its rectangle and the name of its detail image ("12_3").
class VirtualRevistArea final : public IAreaDefinition {
public:
    VirtualRevistArea(AreaRect rect, std::string metadata)
        : rect_(rect), metadata_(std::move(metadata)) {}

    const AreaRect& Rect() const override { return rect_; }
    const std::string& Metadata() const { return metadata_; }

private:
    AreaRect rect_;
    std::string metadata_;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata
