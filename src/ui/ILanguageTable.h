#pragma once

#include <string>
#include <string_view>

namespace VeskUtils::Interface {

// User-facing texts looked up by key.
class ILanguageTable {
public:
    virtual ~ILanguageTable() = default;
    // The text of `token`; a key not in the table warns "Invalid language label!" and gives "".
    virtual std::string getText(std::string_view token) const = 0;
};

}  // namespace VeskUtils::Interface
