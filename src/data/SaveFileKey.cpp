#include "src/data/SaveFileKey.h"

#include "engine/core/Errors.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Template.h"

namespace VeskUtils::Data {

std::string saveFileKey() {
    const auto settings = engine::readJsonFile(engine::Paths::settings() / "product.json");
    auto text = settings.value("saveFileKey", std::string());
    if (text.size() != 8) {
        throw engine::FormatError(
            "The save file key of the product settings must have 8 "
            "characters.");
    }
    return text;
}

}  // namespace VeskUtils::Data
