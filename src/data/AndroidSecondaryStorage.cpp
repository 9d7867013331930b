/*
 * Keeps small values as Base64 text, one file per key. Each operation first normalises the name,
 * then checks it, then builds the path. A bad key throws, whereas storage and decoding failures
 * are logged and do not reach the caller as exceptions.
 */
#include "src/data/AndroidSecondaryStorage.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/crypto/Base64.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Resources.h"

namespace VeskUtils::Data {
namespace {

// " my key " becomes "my_key", so both spellings share one file. A blank name becomes empty, which
// checkKey refuses; an inner tab stays and is refused too.
std::string normalise(const std::string& name) {
    const auto first = name.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = name.find_last_not_of(" \t\r\n\f\v");
    std::string key = name.substr(first, last - first + 1);
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

// `quoted` is the name shown in the message: SetKey and GetKey pass the normalised key, Exists the
// name as given.
void checkKey(const std::string& key, const std::string& quoted) {
    if (!AndroidSecondaryStorage::IsAlphanumeric(key)) {
        throw engine::FormatError("The key name '" + quoted +
                                  "' contains non-alphanumeric characters. It must only contain "
                                  "A-Z, a-z, 0-9.");
    }
}

// Only called with a checked key, so the path stays inside the data folder.
std::filesystem::path fileOf(const std::string& key) {
    return engine::Paths::persistentData() / key;
}

}  // namespace

bool AndroidSecondaryStorage::IsAlphanumeric(const std::string& input) {
    // Underscore and hyphen pass as well, since normalise produces underscores. Dots and slashes
    // do not, so a key cannot name another folder. Being static, the pattern is compiled once.
    static const std::regex pattern("^[a-zA-Z0-9_-]+$");
    return std::regex_match(input, pattern);
}

void AndroidSecondaryStorage::SetKey(const std::string& name, const std::string& value) {
    const std::string key = normalise(name);
    checkKey(key, key);
    const auto path = fileOf(key);
    try {
        std::filesystem::create_directories(path.parent_path());
        engine::writeFileAtomically(path, engine::base64Encode(engine::asBytes(value)));
    } catch (const std::exception& e) {
        // The caller gets no sign of a failed write beyond this log entry.
        engine::Console::error("Failed to write file " + path.string() + ": " + e.what());
    }
}

std::string AndroidSecondaryStorage::GetKey(const std::string& name,
                                            const std::string& defaultValue) {
    const std::string key = normalise(name);
    checkKey(key, key);
    const auto path = fileOf(key);
    std::error_code missing;
    // A lookup error also counts as missing and yields the default without a log entry.
    if (!std::filesystem::exists(path, missing)) {
        return defaultValue;
    }
    const auto text = engine::readFile(path);
    if (!text) {
        engine::Console::error("Failed to read file " + path.string() + ": cannot be read");
        return defaultValue;
    }
    // Damaged content gives the default, so a caller cannot tell it from a missing key.
    try {
        return engine::asText(engine::base64Decode(*text));
    } catch (const std::exception& e) {
        engine::Console::error("Failed to decode Base64 content from " + path.string() + ": " +
                               e.what());
        return defaultValue;
    }
}

bool AndroidSecondaryStorage::Exists(const std::string& name) {
    const std::string key = normalise(name);
    checkKey(key, name);
    std::error_code error;
    return std::filesystem::exists(fileOf(key), error);
}

}  // namespace VeskUtils::Data
