#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "src/ui/ILanguageTable.h"

namespace VeskUtils::Interface {

// A language table over its texts, kept in the order they are given.
class LanguageTextTable : public ILanguageTable {
public:
    using Entry = std::pair<std::string, std::string>;

    std::string getText(std::string_view token) const override;
    const std::vector<Entry>& texts() const noexcept { return texts_; }

protected:
    explicit LanguageTextTable(std::vector<Entry> texts) : texts_(std::move(texts)) {}

private:
    std::vector<Entry> texts_;
};

}  // namespace VeskUtils::Interface
