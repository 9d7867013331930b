#pragma once

#include "src/data/AbstractSaveFileIO.h"
#include "src/data/Crypto.h"

namespace VeskUtils::Data {

// Keeps a save file in the stored preference named N, saving the preferences after every write.
class FallbackSaveFileIO final : public AbstractSaveFileIO<Crypto> {
public:
    bool SaveFileExists(const std::string& folderName, const std::string& fileName) override;
    const char* className() const override { return "FallbackSaveFileIO"; }

protected:
    std::string readStored(const std::string& fileName) override;
    void writeStored(const std::string& fileName, const std::string& text) override;
};

}  // namespace VeskUtils::Data
