/*
 * Enciphers and deciphers whole buffers with DES or AES-256 in CBC mode through OpenSSL's EVP
 * interface. Both public functions hand their arguments to run() and differ only in the direction
 * flag. run() picks the algorithm, checks the lengths and works on a context of its own, so the
 * fetched algorithms are the only state that calls share.
 */
#include "engine/crypto/CbcCipher.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Errors.h"
#include "engine/crypto/CryptoError.h"

namespace engine {
namespace {

// Both pointers are set once algorithms() has returned. They are not freed, since they serve until
// the process ends.
struct CipherAlgorithms {
    EVP_CIPHER* des = nullptr;
    EVP_CIPHER* aes256 = nullptr;
};

// DES lives in OpenSSL's legacy provider. Loading a provider by hand stops the default one from
// loading by itself, so both are loaded, once for the process; the fetched algorithms are
// immutable and shared by every thread.
const CipherAlgorithms& algorithms() {
    // Initialization of a local static runs once even when threads race for it. If it throws, the
    // static stays unset and the next call tries again. Both ciphers are required, so AES calls
    // also fail when the legacy provider is absent.
    static const CipherAlgorithms loaded = [] {
        if (!OSSL_PROVIDER_load(nullptr, "default") || !OSSL_PROVIDER_load(nullptr, "legacy")) {
            throw CryptoError("The OpenSSL legacy provider (needed for DES) cannot be loaded.");
        }
        CipherAlgorithms a;
        a.des = EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr);
        a.aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
        if (!a.des || !a.aes256) {
            throw CryptoError("The OpenSSL ciphers DES-CBC and AES-256-CBC are not available.");
        }
        return a;
    }();
    return loaded;
}

const EVP_CIPHER* algorithm(BlockCipher cipher) {
    const CipherAlgorithms& a = algorithms();
    // Anything but Des maps to AES-256, so a new enumerator needs its own case here.
    return cipher == BlockCipher::Des ? a.des : a.aes256;
}

void checkLength(ByteView value, int expected, const std::string& name) {
    if (value.size() != static_cast<std::size_t>(expected)) {
        throw ArgumentError("The " + name + " must be " + std::to_string(expected) +
                            " bytes long for this cipher, not " + std::to_string(value.size()) +
                            ". (Parameter '" + name + "')");
    }
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

Bytes run(BlockCipher cipher, ByteView key, ByteView iv, ByteView input, bool encrypt) {
    const EVP_CIPHER* evp = algorithm(cipher);
    // OpenSSL receives bare pointers without lengths and reads as many bytes as the cipher needs,
    // so a short key or vector has to be refused before the set-up.
    checkLength(key, EVP_CIPHER_get_key_length(evp), "key");
    checkLength(iv, EVP_CIPHER_get_iv_length(evp), "iv");
    const int block = EVP_CIPHER_get_block_size(evp);
    // Only deciphering needs this, because padding fills up plain text of any length. With AES, 20
    // bytes are refused; empty input passes here but fails in the final step, which expects a
    // padded block.
    if (!encrypt && input.size() % static_cast<std::size_t>(block) != 0) {
        throw CryptoError("The cipher text is not a whole number of " + std::to_string(block) +
                          "-byte blocks.");
    }
    Context context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context ||
        !EVP_CipherInit_ex2(context.get(), evp, key.data(), iv.data(), encrypt ? 1 : 0, nullptr)) {
        throw CryptoError("The cipher cannot be set up.");
    }
    // Padding adds between one byte and a full block: 16 bytes of plain text become 32 under AES.
    Bytes output(input.size() + static_cast<std::size_t>(block));
    int written = 0;
    int finished = 0;
    // The final step writes right behind the bytes of the update, so it depends on written and is
    // skipped when the update fails.
    const bool ok = EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                                     static_cast<int>(input.size())) &&
                    EVP_CipherFinal_ex(context.get(), output.data() + written, &finished);
    if (!ok) {
        throw CryptoError(encrypt ? "Enciphering failed."
                                  : "Padding is invalid and cannot be removed: the key is wrong "
                                    "or the data is damaged.");
    }
    // Cuts the spare room off: one AES block holding 5 bytes of text starts with a 32-byte buffer
    // and ends with 5.
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finished));
    return output;
}

}  // namespace

Bytes encryptCbc(BlockCipher cipher, ByteView key, ByteView iv, ByteView plain) {
    return run(cipher, key, iv, plain, true);
}

Bytes decryptCbc(BlockCipher cipher, ByteView key, ByteView iv, ByteView encrypted) {
    return run(cipher, key, iv, encrypted, false);
}

}  // namespace engine
