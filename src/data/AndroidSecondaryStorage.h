#pragma once

#include <string>

namespace VeskUtils::Data {

// A small key-value store: one file per key directly in the persistent data folder, named by the
// normalised key and holding the Base64 of the value's UTF-8 bytes.
class AndroidSecondaryStorage {
public:
    static void SetKey(const std::string& name, const std::string& value);
    static std::string GetKey(const std::string& name, const std::string& defaultValue);
    static bool Exists(const std::string& name);
    static bool IsAlphanumeric(const std::string& input);
};

}  // namespace VeskUtils::Data
