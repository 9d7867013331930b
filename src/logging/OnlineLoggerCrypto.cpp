/*
 * Encrypts and signs log batches; the keys stay wrapped as Secret and are decoded from Base64 only
 * within the call that uses them.
 */
#include "src/logging/OnlineLoggerCrypto.h"

#include "engine/core/Errors.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CbcCipher.h"
#include "engine/crypto/Hex.h"
#include "engine/crypto/Hmac.h"
#include "engine/text/Utf8Repair.h"

namespace VeskUtils::Common::Logging {

OnlineLoggerCrypto::OnlineLoggerCrypto(engine::Secret key, engine::Secret iv)
    : key(std::move(key)), iv(std::move(iv)) {}

std::string OnlineLoggerCrypto::EncryptBatch(const std::string& originalString) const {
    if (originalString.empty()) {
        throw engine::ArgumentError(
            "The string which needs to be encrypted can not be null. (Parameter "
            "'originalString')");
    }
    // Padding adds 1 to 16 bytes, so a 16-byte text encrypts to 32 bytes and comes back as 44
    // Base64 characters.
    return engine::base64Encode(
        engine::encryptCbc(engine::BlockCipher::Aes256, engine::base64Decode(key.reveal()),
                           engine::base64Decode(iv.reveal()), engine::asBytes(originalString)));
}

std::string OnlineLoggerCrypto::SignBatch(const std::string& textToSign,
                                          const engine::Secret& secret) {
    // A stray byte FF becomes EF BF BD here, so the HMAC key can differ from the decoded bytes;
    // signing with those directly would change the signature.
    const std::string keyText =
        engine::replaceInvalidUtf8(engine::asText(engine::base64Decode(secret.reveal())));
    return engine::toHex(engine::hmacSha256(engine::asBytes(keyText), engine::asBytes(textToSign)));
}

}  // namespace VeskUtils::Common::Logging
