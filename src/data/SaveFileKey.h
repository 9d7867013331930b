#pragma once

#include <string>

namespace VeskUtils::Data {

// The 8-character key text of save files, from the product settings.
std::string saveFileKey();

}  // namespace VeskUtils::Data
