#pragma once

#include <string>

#include "engine/platform/Secret.h"
#include "src/logging/LogDataContainer.h"
#include "src/logging/OnlineLoggerCrypto.h"

namespace VeskUtils::Common::Logging {

// The body of one batch request: the enciphered JSON of the batch as Base64, percent-encoded
// outside the unreserved URI characters, then ";" and the signature of that Base64 text.
std::string batchBody(const LogDataContainer& batch, const OnlineLoggerCrypto& crypto,
                      const engine::Secret& signatureSecret);

}  // namespace VeskUtils::Common::Logging
