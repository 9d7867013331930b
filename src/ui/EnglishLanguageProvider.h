#pragma once

#include "src/ui/LanguageTextTable.h"

namespace VeskUtils::Interface {

// The English texts of the application.
class EnglishLanguageProvider final : public LanguageTextTable {
public:
    EnglishLanguageProvider();
};

}  // namespace VeskUtils::Interface
