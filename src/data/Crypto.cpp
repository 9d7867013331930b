/*
 * Turns save-file text into Base64 cipher text and back, with both directions refusing empty input
 * by throwing ArgumentError before the key or cipher is touched.
 */
#include "src/data/Crypto.h"

#include "engine/core/Errors.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CbcCipher.h"
#include "src/data/SaveFileKey.h"

namespace VeskUtils::Data {

Crypto::Crypto() : Crypto(saveFileKey()) {}

Crypto::Crypto(std::string keyText) : key_(std::move(keyText)) {}

std::string Crypto::Encrypt(const std::string& originalString) {
    if (originalString.empty()) {
        throw engine::ArgumentError("The string which needs to be encrypted can not be null.");
    }
    const auto key = engine::asBytes(key_);
    return engine::base64Encode(
        engine::encryptCbc(engine::BlockCipher::Des, key, key, engine::asBytes(originalString)));
}

std::string Crypto::Decrypt(const std::string& cryptedString) {
    if (cryptedString.empty()) {
        throw engine::ArgumentError("The string which needs to be decrypted can not be null.");
    }
    // Undoes Encrypt in reverse order: Base64 text to bytes, bytes through the cipher, bytes back
    // to text. The object must hold the same key text that encrypted it.
    const auto key = engine::asBytes(key_);
    return engine::asText(engine::decryptCbc(engine::BlockCipher::Des, key, key,
                                             engine::base64Decode(cryptedString)));
}

}  // namespace VeskUtils::Data
