#pragma once

#include <string>

#include "engine/platform/Secret.h"

namespace VeskUtils {

// The values a build of the product bakes in, from content/settings/product.json: service
// addresses, and the keys shared with the save files and the log service. Read and checked whole
// at start; the secrets are engine::Secret so that they never reach the console or a log.
struct ProductSettings {
    static constexpr const char* kFileName = "product";

    std::string webSite;  // the publisher's site, also the authoritative connectivity probe
    std::string apiBase;  // the publisher's REST API, without a trailing "/"
    std::string storePage;
    std::string probeHostGoogle;
    std::string probeHostApple;
    std::string probeHostCloudflare;
    std::string probeHostMicrosoft;
    std::string probeHostUbuntu;
    engine::Secret saveFileKey;       // 8 characters: DES key and vector of save files
    engine::Secret logCipherKey;      // Base64 of the log service's 32-byte AES key
    engine::Secret logCipherIv;       // Base64 of its 16-byte vector
    engine::Secret logSigningSecret;  // Base64 of its 63-byte signing secret

    // Read on first use; a missing or malformed file, or a value of the wrong form, is an
    // engine::SettingsError naming the file and the key.
    static const ProductSettings& get();
    // Reads the file of the content's settings folder again (after the content changed);
    // references from an earlier get() are no longer valid.
    static void reload();
};

}  // namespace VeskUtils
