/*
 * Builds the default probe list from the product settings, afresh on each call.
 */
#include "src/net/ConnectivityProbe.h"

#include "src/common/ProductSettings.h"

namespace VeskUtils::Net {

std::vector<ConnectivityProbe> defaultConnectivityProbes() {
    const ProductSettings& product = ProductSettings::get();
    auto at = [](const char* scheme, const std::string& host, const char* path) {
        return std::string(scheme) + "://" + host + path;
    };
    // The first entry uses webSite as it stands, so that setting must bring its own scheme; the
    // other settings are bare hosts that get theirs from the helper above.
    return {
        {product.webSite + "/VERSIONS/CHECKER", true},
        {at("https", product.probeHostGoogle, "/generate_204"), false},
        {at("https", product.probeHostApple, "/hotspot-detect.html"), false},
        {at("http", product.probeHostCloudflare, "/cdn-cgi/trace"), false},
        {at("http", product.probeHostMicrosoft, "/ncsi.txt"), false},
        {at("http", product.probeHostUbuntu, "/"), false},
    };
}

}  // namespace VeskUtils::Net
