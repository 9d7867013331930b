/*
 * Passes ParentalGate a callback that logs the address and opens it; the callback holds its own
 * copy of the url.
 */
#include "src/ui/ExternalLink.h"

#include "engine/platform/UrlOpener.h"
#include "src/logging/VESKLogger.h"
#include "src/ui/ParentalGate.h"

namespace VeskUtils::Interface::UI {

void ExternalLink::Open(const std::string& url) {
    ParentalGate::RunAfterGate([url] {
        Common::Logging::VESKLogger::Log("Opening " + url);
        engine::UrlOpener::open(url);
    });
}

}  // namespace VeskUtils::Interface::UI
