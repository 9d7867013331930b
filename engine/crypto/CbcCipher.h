#pragma once

#include "engine/crypto/Bytes.h"

namespace engine {

// Block ciphers in CBC mode with PKCS#7 padding. Keys and vectors are always the caller's.
enum class BlockCipher {
    Des,     // 8-byte key, 8-byte vector (kept for data written by older systems)
    Aes256,  // 32-byte key, 16-byte vector
};

// A key or vector of the wrong length is an ArgumentError naming "key" or "iv".
Bytes encryptCbc(BlockCipher cipher, ByteView key, ByteView iv, ByteView plain);
// Cipher text that does not decipher to valid padding (a wrong key, damaged or truncated data)
// is a CryptoError; no partial plain text is returned.
Bytes decryptCbc(BlockCipher cipher, ByteView key, ByteView iv, ByteView encrypted);

}  // namespace engine
