#pragma once

#include <string>

#include "src/data/ICrypto.h"

namespace VeskUtils::Data {

// DES-CBC with PKCS#7 padding, key and vector both the ASCII bytes of the product's 8-character
// save-file key text; cipher text travels as Base64.
class Crypto final : public ICrypto {
public:
    Crypto();
    explicit Crypto(std::string keyText);

    std::string Encrypt(const std::string& originalString) override;
    std::string Decrypt(const std::string& cryptedString) override;

private:
    std::string key_;
};

}  // namespace VeskUtils::Data
