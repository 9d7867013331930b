/*
 * Loads the product's settings on first use and hands out one shared copy. get() calls read()
 * under a mutex, and read() passes each value through a helper that checks its form and throws by
 * way of fail(). The copy is stored only after the whole file has passed, so after an exception
 * the next get() tries again. reload() only drops the copy; the reading is left to the next get().
 */
#include "src/common/ProductSettings.h"

#include <memory>
#include <mutex>

#include "engine/crypto/Base64.h"
#include "engine/platform/SettingsFile.h"

namespace VeskUtils {
namespace {

// Names the key, the file and the expected form but not the value found, so a secret stays out of
// the message.
[[noreturn]] void fail(const engine::SettingsFile& file, const std::string& key,
                       const std::string& expected) {
    throw engine::SettingsError("The value \"" + key + "\" of the settings file '" +
                                file.path().string() + "' must be " + expected + ".");
}

std::string address(const engine::SettingsFile& file, const std::string& key) {
    std::string value = file.text(key);
    if (!value.starts_with("https://") && !value.starts_with("http://")) {
        fail(file, key, "an http or https address");
    }
    // Removes all trailing slashes, so an ending of "/v1//" becomes "/v1" and a path that starts
    // with a slash can be appended.
    while (value.ends_with("/")) {
        value.pop_back();
    }
    return value;
}

std::string host(const engine::SettingsFile& file, const std::string& key) {
    std::string value = file.text(key);
    // Accepts a bare name only: a scheme, port, path or query brings in one of these characters,
    // so "host:80" is refused.
    if (value.empty() || value.find_first_of("/:?# ") != std::string::npos) {
        fail(file, key, "a host name");
    }
    return value;
}

engine::Secret keyText(const engine::SettingsFile& file, const std::string& key,
                       std::size_t length) {
    engine::Secret value = file.secret(key);
    // Counts the characters as they stand, without decoding them, unlike base64Key().
    if (value.reveal().size() != length) {
        fail(file, key, "a text of " + std::to_string(length) + " characters");
    }
    return value;
}

engine::Secret base64Key(const engine::SettingsFile& file, const std::string& key,
                         std::size_t bytes) {
    engine::Secret value = file.secret(key);
    try {
        // The size after decoding is what counts: a 32-byte key is 44 characters of padded Base64.
        if (engine::base64Decode(value.reveal()).size() == bytes) {
            return value;
        }
    } catch (const engine::FormatError&) {
    }
    // Reached both when the text is not Base64 and when it decodes to another size, so both give
    // the same error.
    fail(file, key, "Base64 text of " + std::to_string(bytes) + " bytes");
}

ProductSettings read(const engine::SettingsFile& file) {
    ProductSettings s;
    s.webSite = address(file, "webSite");
    s.apiBase = address(file, "apiBase");
    s.storePage = address(file, "storePage");
    s.probeHostGoogle = host(file, "probeHostGoogle");
    s.probeHostApple = host(file, "probeHostApple");
    s.probeHostCloudflare = host(file, "probeHostCloudflare");
    s.probeHostMicrosoft = host(file, "probeHostMicrosoft");
    s.probeHostUbuntu = host(file, "probeHostUbuntu");
    s.saveFileKey = keyText(file, "saveFileKey", 8);
    s.logCipherKey = base64Key(file, "logCipherKey", 32);
    s.logCipherIv = base64Key(file, "logCipherIv", 16);
    s.logSigningSecret = base64Key(file, "logSigningSecret", 63);
    return s;
}

// The mutex covers loading and dropping the settings, not the use of a reference that get() has
// already returned.
struct Loaded {
    std::mutex mutex;
    std::unique_ptr<const ProductSettings> settings;
};

Loaded& loaded() {
    static Loaded l;
    return l;
}

}  // namespace

const ProductSettings& ProductSettings::get() {
    Loaded& l = loaded();
    std::lock_guard lock(l.mutex);
    if (!l.settings) {
        l.settings =
            std::make_unique<const ProductSettings>(read(engine::SettingsFile::named(kFileName)));
    }
    return *l.settings;
}

void ProductSettings::reload() {
    Loaded& l = loaded();
    std::lock_guard lock(l.mutex);
    // Done under the same lock as the reset, so that no get() can run between the two.
    engine::SettingsFile::forgetAll();
    l.settings.reset();
}

}  // namespace VeskUtils
