#pragma once

#include "engine/core/Errors.h"

namespace engine {

// Cipher text that cannot be deciphered: bad padding (often a wrong key), or a length that is not
// a whole number of blocks.
class CryptoError : public Error {
public:
    using Error::Error;
};

}  // namespace engine
