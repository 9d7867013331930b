/*
 * Finds a text by a linear, exact, case-sensitive scan, so the first of two entries with the same
 * key wins and the cost grows with the table.
 */
#include "src/ui/LanguageTextTable.h"

#include <algorithm>

#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface {

std::string LanguageTextTable::getText(std::string_view token) const {
    const auto found = std::find_if(texts_.begin(), texts_.end(),
                                    [token](const Entry& entry) { return entry.first == token; });
    if (found == texts_.end()) {
        Common::Logging::VESKLogger::LogWarning("Invalid language label!");
        return {};
    }
    return found->second;
}

}  // namespace VeskUtils::Interface
