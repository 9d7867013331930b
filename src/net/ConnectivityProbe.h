#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace VeskUtils::Net {

// One address the connectivity check probes.
struct ConnectivityProbe {
    std::string url;
    bool authoritative = false;
    // How long the probe waits for its answer: the tester's own limit unless set; zero waits until
    // it comes or the check is given up.
    std::optional<std::chrono::milliseconds> timeout = std::nullopt;
};

// The six probes in order: the publisher's checker file (authoritative), then Google, Apple,
// Cloudflare, Microsoft and Ubuntu. Schemes and paths are fixed; hosts come from the product
// settings.
std::vector<ConnectivityProbe> defaultConnectivityProbes();

}  // namespace VeskUtils::Net
