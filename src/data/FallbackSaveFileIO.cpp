/*
 * Stores save-file text as string preferences, looked up by file name alone; the folder passed to
 * SaveFileExists plays no part, so equal file names in different folders mean the same entry.
 */
#include "src/data/FallbackSaveFileIO.h"

#include "engine/core/Errors.h"
#include "engine/platform/Preferences.h"

namespace VeskUtils::Data {

bool FallbackSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    try {
        return engine::Preferences::hasKey(fileName);
    } catch (const std::exception&) {
        // A failing preference lookup reads as a missing file instead of an exception.
        return false;
    }
}

std::string FallbackSaveFileIO::readStored(const std::string& fileName) {
    auto stored = engine::Preferences::getString(fileName);
    if (!stored) {
        throw engine::IOError("Could not read SaveFile!");
    }
    return std::move(*stored);
}

void FallbackSaveFileIO::writeStored(const std::string& fileName, const std::string& text) {
    engine::Preferences::setString(fileName, text);
    engine::Preferences::save();
}

}  // namespace VeskUtils::Data
