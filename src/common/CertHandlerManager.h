#pragma once

#include <memory>

namespace engine {
class WebRequest;
}

namespace VeskUtils::Net {

// The one place where outgoing requests get their certificate handling: the platform's standard
// validation of server certificates, never a handler that accepts anything.
class CertHandlerManager {
public:
    static CertHandlerManager& getInstance();

    bool UseSsl = true;

    static void ApplyCertHandler(engine::WebRequest& request);
};

}  // namespace VeskUtils::Net
