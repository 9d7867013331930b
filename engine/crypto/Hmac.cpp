/*
 * Computes a keyed SHA-256 digest with OpenSSL's one-shot HMAC call.
 */
#include "engine/crypto/Hmac.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/crypto/CryptoError.h"

namespace engine {

Bytes hmacSha256(ByteView key, ByteView message) {
    // Room for OpenSSL's largest digest; the call reports how much it wrote, and the resize below
    // cuts off the rest.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // An empty key still needs a valid pointer.
    static const std::uint8_t kNoKey = 0;
    if (!HMAC(EVP_sha256(), key.empty() ? &kNoKey : key.data(), static_cast<int>(key.size()),
              message.data(), message.size(), digest.data(), &length)) {
        throw CryptoError("HMAC-SHA256 failed.");
    }
    digest.resize(length);
    return digest;
}

}  // namespace engine
