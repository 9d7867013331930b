/*
 * Stores save files in the persistent data folder. Every access goes through pathOf, so checking,
 * reading and writing agree on the location.
 */
#include "src/data/AndroidSaveFileIO.h"

#include "engine/core/Errors.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"

namespace VeskUtils::Data {

std::filesystem::path AndroidSaveFileIO::pathOf(const std::string& fileName) {
    // The ending is appended as text, so "a.b" becomes "a.b.sav".
    return engine::Paths::persistentData() / (fileName + ".sav");
}

bool AndroidSaveFileIO::SaveFileExists(const std::string&, const std::string& fileName) {
    std::error_code error;
    // The error_code form turns a failed lookup into false instead of an exception.
    return std::filesystem::is_regular_file(pathOf(fileName), error);
}

std::string AndroidSaveFileIO::readStored(const std::string& fileName) {
    auto text = engine::readFile(pathOf(fileName));
    if (!text) {
        throw engine::IOError("Could not read SaveFile!");
    }
    return std::move(*text);
}

void AndroidSaveFileIO::writeStored(const std::string& fileName, const std::string& text) {
    const auto path = pathOf(fileName);
    // A file name may contain a subfolder, which must exist before the write.
    std::filesystem::create_directories(path.parent_path());
    engine::writeFileAtomically(path, text);
}

}  // namespace VeskUtils::Data
