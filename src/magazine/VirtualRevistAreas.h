#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/magazine/IMetadataCollection.h"
#include "src/magazine/VirtualRevistArea.h"

namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata {

// The areas of one spread as its metadata file ("Page12.json") lists them.
class VirtualRevistAreas final : public IMetadataCollection<VirtualRevistArea> {
public:
    using Warn = std::function<void(const std::string& message)>;

    explicit VirtualRevistAreas(std::vector<VirtualRevistArea> areas) : areas_(std::move(areas)) {}

    const std::vector<VirtualRevistArea>& Areas() const override { return areas_; }

    // Reads a metadata file; keys match in any case. Nothing when the text is not a JSON object
    // with an "Areas" array. An area without a usable "Rect" or "Metadata" is left out and told
    // to `warn`: a rectangle must have finite corners and a finite, positive size, and the
    // metadata must be a plain name (letters, digits, "_", "-"), as it names a resource.
    static std::optional<VirtualRevistAreas> FromJson(std::string_view text, const Warn& warn);

private:
    std::vector<VirtualRevistArea> areas_;
};

}  // namespace VeskUtils::Interface::VirtualRevista::Areas::Metadata
