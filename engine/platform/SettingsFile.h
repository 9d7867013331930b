#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/platform/Secret.h"
#include "engine/scene/Json.h"

namespace engine {

// A settings file that cannot be used: missing, not JSON, not an object, or without a value of
// the asked type. The message names the file and the key, never a value.
class SettingsError : public Error {
public:
    using Error::Error;
};

// A typed key/value file of the content's settings folder: one JSON object whose members are
// texts, numbers, booleans or lists of texts. Reading a key that is absent or of another type is
// a SettingsError, so a file is checked whole by reading every key once, at start-up.
class SettingsFile {
public:
    static SettingsFile load(const std::filesystem::path& file);
    // Paths::settings() / (name + ".json"), read on first use and kept for the run.
    static const SettingsFile& named(const std::string& name);
    // Forgets the files read by named(), so the next use reads them again; references from
    // earlier calls are no longer valid.
    static void forgetAll();

    const std::filesystem::path& path() const noexcept { return path_; }
    bool has(const std::string& key) const;

    std::string text(const std::string& key) const;
    std::int64_t integer(const std::string& key) const;
    double number(const std::string& key) const;
    bool boolean(const std::string& key) const;
    std::vector<std::string> textList(const std::string& key) const;
    // A text that must never be printed.
    Secret secret(const std::string& key) const;

private:
    SettingsFile(std::filesystem::path path, Json values);
    const Json& member(const std::string& key, bool (Json::*isType)() const noexcept,
                       const char* typeName) const;

    std::filesystem::path path_;
    Json values_;
};

}  // namespace engine
