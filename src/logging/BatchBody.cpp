/*
 * Enciphers the batch, then signs the cipher text before percent-encoding, so the signature
 * matches the decoded text and not the encoded form.
 */
#include "src/logging/BatchBody.h"

#include "engine/net/PercentEncoding.h"

namespace VeskUtils::Common::Logging {

std::string batchBody(const LogDataContainer& batch, const OnlineLoggerCrypto& crypto,
                      const engine::Secret& signatureSecret) {
    const std::string cipherText = crypto.EncryptBatch(batch.ToJson());
    return engine::percentEncode(cipherText) + ";" +
           OnlineLoggerCrypto::SignBatch(cipherText, signatureSecret);
}

}  // namespace VeskUtils::Common::Logging
