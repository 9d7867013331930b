#pragma once

#include "engine/crypto/Bytes.h"

namespace engine {

// HMAC with SHA-256: 32 bytes. Keys of any length, as the construction allows.
Bytes hmacSha256(ByteView key, ByteView message);

}  // namespace engine
