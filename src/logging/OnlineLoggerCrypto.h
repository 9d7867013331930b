#pragma once

#include <string>

#include "engine/platform/Secret.h"

namespace VeskUtils::Common::Logging {

// The cipher and signature of log batches, with the AES-256 key and vector shared with the log
// service (Base64 texts of 32 and 16 bytes).
class OnlineLoggerCrypto {
public:
    OnlineLoggerCrypto(engine::Secret key, engine::Secret iv);

    // AES-256-CBC with PKCS#7 padding over the UTF-8 text, as Base64. An empty text is an
    // ArgumentError.
    std::string EncryptBatch(const std::string& originalString) const;
    // HMAC-SHA256 of the text as 64 lower-case hex digits. The key is the decoded `secret` read
    // as UTF-8 text (ill-formed bytes become U+FFFD) and written back as UTF-8, as the service
    // derives it.
    static std::string SignBatch(const std::string& textToSign, const engine::Secret& secret);

private:
    engine::Secret key;
    engine::Secret iv;
};

}  // namespace VeskUtils::Common::Logging
