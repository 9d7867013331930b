/*
 * Puts encryption and verification on top of plain text storage. ReadFile and WriteFile do the
 * ciphering, while derived classes supply readStored and writeStored. The folder name is ignored
 * in both.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Json.h"
#include "src/data/ISaveFileIO.h"
#include "src/data/SaveText.h"

namespace VeskUtils::Data {

// A storage layer whose text is enciphered with a T.
template <class T>
class AbstractSaveFileIO : public ISaveFileIO {
public:
    std::unique_ptr<T> crypto = std::make_unique<T>();

    static bool TryVerify(const std::string& contents) { return acceptSaveText(contents); }

    std::string ReadFile(const std::string&, const std::string& fileName, bool encrypted) override {
        std::string stored = readStored(fileName);
        // Plain text is returned without verification.
        if (!encrypted) {
            return stored;
        }
        // The single pass is tested first, so the second runs only when its result is not
        // accepted.
        std::string once = crypto->Decrypt(stored);
        if (TryVerify(once)) {
            return once;
        }
        // Content that was enciphered twice is still accepted.
        std::string twice = crypto->Decrypt(once);
        if (TryVerify(twice)) {
            return twice;
        }
        throw engine::FormatError("Could not parse data");
    }

    void WriteFile(const std::string&, const std::string& fileName, const std::string& data,
                   bool encrypted) override {
        // Encryption stands outside the try: its failure reaches the caller, and no completion is
        // reported.
        const std::string text = encrypted ? crypto->Encrypt(data) : data;
        bool written = false;
        try {
            writeStored(fileName, text);
            written = true;
        } catch (const std::exception&) {
            // A storage failure is not thrown on; the caller learns of it through the completion
            // call.
            written = false;
        }
        FileWriteCompelte(written);
    }

protected:
    virtual std::string readStored(const std::string& fileName) = 0;
    virtual void writeStored(const std::string& fileName, const std::string& text) = 0;
};

}  // namespace VeskUtils::Data
