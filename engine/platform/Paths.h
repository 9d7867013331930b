#pragma once

#include <filesystem>

namespace engine {

// The folders the application reads and writes. Each has a default for this machine and can be
// set by the program's options (and by tests) before it is used.
class Paths {
public:
    // The packaged content: scenes, templates, resources, streaming assets, settings.
    static std::filesystem::path content();
    static void setContent(std::filesystem::path path);
    static std::filesystem::path resources() { return content() / "Resources"; }
    static std::filesystem::path streamingAssets() { return content() / "StreamingAssets"; }
    static std::filesystem::path settings() { return content() / "settings"; }

    // The application's private data folder: defaultPersistentData() unless set.
    static std::filesystem::path persistentData();
    // $XDG_DATA_HOME/VESK, or ~/.local/share/VESK when the data home is not set.
    static std::filesystem::path defaultPersistentData();
    static void setPersistentData(std::filesystem::path path);
    // The user's documents folder and application-data folder, where marker files are looked for.
    static std::filesystem::path documents();
    static void setDocuments(std::filesystem::path path);
    static std::filesystem::path applicationData();
    static void setApplicationData(std::filesystem::path path);
    // A folder for temporary files: the system's temporary folder by default.
    static std::filesystem::path temporaryCache();
    static void setTemporaryCache(std::filesystem::path path);
};

}  // namespace engine
