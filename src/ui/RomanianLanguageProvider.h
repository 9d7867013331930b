#pragma once

#include "src/ui/LanguageTextTable.h"

namespace VeskUtils::Interface {

// The Romanian texts of the application.
class RomanianLanguageProvider final : public LanguageTextTable {
public:
    RomanianLanguageProvider();
};

}  // namespace VeskUtils::Interface
