#pragma once

#include "src/ui/ILanguageTable.h"

namespace VeskUtils::Interface {

// The language of the run: Romanian, chosen on first use and never changed.
class LanguageProvider {
public:
    static const ILanguageTable& currentLanguage();
};

}  // namespace VeskUtils::Interface
