#pragma once

#include <string>

#include "engine/scene/Json.h"

namespace VeskUtils::Data {

class SaveFile;

// What indexing a save file by key gives: the member if it exists (or a default, copied into the
// content), otherwise a placeholder that adds the key when a value is assigned to it or when it is
// read as a number or a boolean.
class SaveFileEntry {
public:
    SaveFileEntry(SaveFile& file, std::string key) : file_(file), key_(std::move(key)) {}

    bool exists() const;
    std::string asString() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    bool asBool() const;
    // The member's JSON node (null for a placeholder).
    engine::Json node() const;

    SaveFileEntry& operator=(const std::string& value);
    SaveFileEntry& operator=(const char* value) { return *this = std::string(value); }
    SaveFileEntry& operator=(int value);
    SaveFileEntry& operator=(float value);
    SaveFileEntry& operator=(double value);
    SaveFileEntry& operator=(bool value);

private:
    const engine::Json* member() const;
    void set(std::string text);

    SaveFile& file_;
    std::string key_;
};

}  // namespace VeskUtils::Data
