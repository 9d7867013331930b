#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "src/data/StreamingAssetsLoadResult.h"

namespace VeskUtils::Data {

// Temporary files in the persistent data folder, free space, and extraction of packaged assets.
class IOUtility {
public:
    static constexpr std::size_t kCopyChunk = 1'048'576;
    static constexpr int kMaxTempCandidates = 50;

    static std::string WriteToTempFile(const std::vector<std::uint8_t>& data,
                                       const std::string& extension);
    // A null source is an argument-null error naming "source".
    static std::string WriteToTempFile(std::istream* source, std::int64_t sourceLength,
                                       const std::string& extension);
    // A free temporary path, or nothing when no candidate can be freed.
    static std::optional<std::string> GetTempFile(const std::string& extension);
    static bool CleanTempFiles(bool canClean);
    static std::string GetTempFolder();
    // Free bytes, or the largest 64-bit value when unknown.
    static std::int64_t GetAvailableSpace(const std::optional<std::string>& path = std::nullopt);

    // Copies a packaged streaming asset into a temporary file, over frames; a routine waits for
    // it with co_yield and then reads `result`.
    static engine::Routine GetRawFileFromStreamingAsset(
        std::string assetName, std::shared_ptr<StreamingAssetsLoadResult> result);
    static constexpr int kExtractionTimeoutSeconds = 10;
};

}  // namespace VeskUtils::Data
