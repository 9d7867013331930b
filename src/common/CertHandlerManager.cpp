#include "src/common/CertHandlerManager.h"

#include "engine/net/WebRequest.h"

namespace VeskUtils::Net {

CertHandlerManager& CertHandlerManager::getInstance() {
    static CertHandlerManager manager;
    return manager;
}

void CertHandlerManager::ApplyCertHandler(engine::WebRequest&) {
    // Web requests validate server certificates unless told otherwise; with UseSsl nothing is
    // to be told, so the standard validation applies.
}

}  // namespace VeskUtils::Net
