#pragma once

#include <string>

namespace VeskUtils::Data {

// Enciphers save file text.
class ICrypto {
public:
    virtual ~ICrypto() = default;
    virtual std::string Encrypt(const std::string& originalString) = 0;
    virtual std::string Decrypt(const std::string& cryptedString) = 0;
};

}  // namespace VeskUtils::Data
