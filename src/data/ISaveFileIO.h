#pragma once

#include <string>

#include "engine/core/Event.h"

namespace VeskUtils::Data {

// One place a save file is kept.
class ISaveFileIO {
public:
    virtual ~ISaveFileIO() = default;

    // Raised after every write with whether it succeeded.
    engine::Event<bool> FileWriteCompelte;

    virtual std::string ReadFile(const std::string& folderName, const std::string& fileName,
                                 bool encrypted) = 0;
    virtual void WriteFile(const std::string& folderName, const std::string& fileName,
                           const std::string& data, bool encrypted) = 0;
    virtual bool SaveFileExists(const std::string& folderName, const std::string& fileName) = 0;
    // The layer's name in messages.
    virtual const char* className() const = 0;
};

}  // namespace VeskUtils::Data
