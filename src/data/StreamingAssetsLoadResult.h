#pragma once

#include <string>

namespace VeskUtils::Data {

// The outcome of extracting a packaged asset into a temporary file.
struct StreamingAssetsLoadResult {
    bool Success = false;
    std::string FileName;
};

}  // namespace VeskUtils::Data
