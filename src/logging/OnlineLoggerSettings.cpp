/*
 * Reads the online logger's addresses and keys from the "product" settings, trimming the
 * addresses.
 */
#include "src/logging/OnlineLoggerSettings.h"

#include "engine/platform/SettingsFile.h"

namespace VeskUtils::Common::Logging {
namespace {

// Addresses are joined with paths that begin with "/".
std::string withoutTrailingSlash(std::string address) {
    // Strips all trailing slashes: "a//" gives "a", and "/" gives an empty text.
    while (address.ends_with('/')) {
        address.pop_back();
    }
    return address;
}

}  // namespace

OnlineLoggerSettings OnlineLoggerSettings::read() {
    const engine::SettingsFile& product = engine::SettingsFile::named("product");
    // Values follow the struct's member order; swapped secrets would still compile.
    return {withoutTrailingSlash(product.text("webSite")),
            withoutTrailingSlash(product.text("apiBase")), product.secret("logCipherKey"),
            product.secret("logCipherIv"), product.secret("logSigningSecret")};
}

}  // namespace VeskUtils::Common::Logging
