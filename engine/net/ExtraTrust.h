#pragma once

#include <string>

namespace engine {

// Certificate authorities that requests trust besides the system's own: PEM text, empty (the
// default) for none. Verification stays on: certificates and host names are checked as always.
// libcurl takes them in place of its CA bundle file while its CA folder (the system's, on Debian)
// still applies. Affects requests created after the call, on any thread.
void setExtraCertificateAuthorities(std::string pem);
std::string extraCertificateAuthorities();

}  // namespace engine
