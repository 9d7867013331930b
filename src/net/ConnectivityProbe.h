#pragma once

#include <string>
#include <vector>

namespace VeskUtils::Net {

// One address the connectivity check probes.
struct ConnectivityProbe {
    std::string url;
    bool authoritative = false;
};

// The six probes in order: the publisher's checker file (authoritative), then Google, Apple,
// Cloudflare, Microsoft and Ubuntu. Schemes and paths are fixed; hosts come from the product
// settings.
std::vector<ConnectivityProbe> defaultConnectivityProbes();

}  // namespace VeskUtils::Net
