#pragma once

#include <filesystem>

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"

namespace VeskUtils::Data {

// Keeps a save file as persistent-data-folder/N.sav. The folder name callers pass is not used.
class AndroidSaveFileIO final : public AbstractSaveFileIO<Crypto> {
public:
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    const char* className() const override { return "AndroidSaveFileIO"; }

    static std::filesystem::path pathOf(const std::string& fileName);

protected:
    std::string readStored(const std::string& fileName) override;
    void writeStored(const std::string& fileName, const std::string& text) override;
};

}  // namespace VeskUtils::Data
