/*
 * Fetches the key text anew on each call and throws FormatError unless it is exactly 8 bytes long,
 * so no caller receives an empty or shortened key.
 */
#include "src/data/SaveFileKey.h"

#include "engine/core/Errors.h"
#include "engine/platform/SettingsFile.h"

namespace VeskUtils::Data {

std::string saveFileKey() {
    std::string key = engine::SettingsFile::named("product").secret("saveFileKey").reveal();
    if (key.size() != 8) {
        throw engine::FormatError(
            "The save file key of the product settings must have 8 "
            "characters.");
    }
    return key;
}

}  // namespace VeskUtils::Data
