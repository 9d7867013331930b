#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Json.h"
#include "src/data/ISaveFileIO.h"
#include "src/data/SaveFileEntry.h"

namespace VeskUtils::Data {

// A flat JSON object of string leaves kept in two enciphered copies: the file
// persistent-data-folder/N.sav and the stored preference N. Reading takes the first copy that
// deciphers and parses; when none does, the defaults are used and written back.
class SaveFile {
public:
    SaveFile(std::string folderName, std::string fName, bool encrypted, bool forceNew,
             const engine::Json* defaultValues, bool debug);
    ~SaveFile();
    SaveFile(const SaveFile&) = delete;
    SaveFile& operator=(const SaveFile&) = delete;

    void Flush();
    bool HasFlag(const std::string& name) const;
    std::optional<std::vector<std::string>> Flags() const;
    SaveFileEntry operator[](const std::string& key) { return SaveFileEntry(*this, key); }
    std::string ToString() const;

    const std::vector<std::unique_ptr<ISaveFileIO>>& IOLayers() const noexcept { return layers_; }
    engine::Json& CurSaveFile() noexcept { return *current_; }
    const engine::Json& DefaultValues() const noexcept { return *defaults_; }
    const std::string& Folder() const noexcept { return folder_; }
    const std::string& Name() const noexcept { return name_; }
    bool IsDebug() const noexcept { return debug_; }
    bool IsNewSaveFile() const noexcept { return isNew_; }
    bool Encrypted() const noexcept { return true; }
    bool FileWriteDone() const noexcept { return writeDone_; }

private:
    friend class SaveFileEntry;

    void readOrCreate();
    void onLayerWritten(bool success);
    void warn(const std::string& message) const;
    void inform(const std::string& message) const;

    std::vector<std::unique_ptr<ISaveFileIO>> layers_;
    // The content starts as the defaults object itself, not a copy, when the file is new.
    std::shared_ptr<engine::Json> defaults_;
    std::shared_ptr<engine::Json> current_;
    std::string folder_;
    std::string name_;
    bool debug_;
    bool isNew_ = false;
    bool writeDone_ = true;
    std::vector<engine::ListenerToken> layerTokens_;
};

}  // namespace VeskUtils::Data
