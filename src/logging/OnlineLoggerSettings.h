#pragma once

#include <string>

#include "engine/platform/Secret.h"

namespace VeskUtils::Common::Logging {

// What the online logger takes from the product settings file: the addresses of the publisher's
// site and API, and the keys it shares with the log service.
struct OnlineLoggerSettings {
    std::string webSite;
    std::string apiBase;
    engine::Secret cipherKey;
    engine::Secret cipherIv;
    engine::Secret signatureSecret;

    // From content/settings/product.json; a missing file or key is an engine::SettingsError.
    static OnlineLoggerSettings read();
};

}  // namespace VeskUtils::Common::Logging
