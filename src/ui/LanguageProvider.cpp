/*
 * Builds the table on the first call as a function-local static, so callers share one object.
 */
#include "src/ui/LanguageProvider.h"

#include "src/ui/RomanianLanguageProvider.h"

namespace VeskUtils::Interface {

const ILanguageTable& LanguageProvider::currentLanguage() {
    static const RomanianLanguageProvider romanian;
    return romanian;
}

}  // namespace VeskUtils::Interface
