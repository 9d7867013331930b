#include "src/ui/ExternalLink.h"

#include "engine/platform/UrlOpener.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface::UI {

void ExternalLink::Open(const std::string& url) {
    Common::Logging::VESKLogger::Log("Opening " + url);
    engine::UrlOpener::open(url);
}

}  // namespace VeskUtils::Interface::UI
