/*
 * Hands out temporary file paths in the persistent data folder, fills them from memory, streams or
 * packaged assets, and deletes them again. Both WriteToTempFile and the asset extraction take
 * their path from GetTempFile, which reuses a limited set of names and deletes what it finds
 * there. A returned file may therefore be gone after a later request with the same extension or a
 * clean-up. No state is kept in memory; CleanTempFiles goes by the vesk_tmp name prefix.
 */
#include "src/data/IOUtility.h"

#include <filesystem>
#include <limits>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/core/ContainedPath.h"
#include "engine/core/Errors.h"
#include "engine/net/PercentEncoding.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/FileSystemStats.h"
#include "engine/platform/NewFile.h"
#include "engine/platform/Paths.h"

namespace VeskUtils::Data {
namespace {

namespace fs = std::filesystem;

// Removes leading dots because GetTempFile adds its own: ".mp4" and "mp4" both give "mp4", while
// empty or all-dot input gives an empty string.
std::string stripDots(const std::string& extension) {
    const auto first = extension.find_first_not_of('.');
    return first == std::string::npos ? std::string() : extension.substr(first);
}

// A candidate is free when nothing is there or what is there could be deleted.
bool freeCandidate(const fs::path& candidate) {
    std::error_code error;
    if (!fs::exists(candidate, error)) {
        return true;
    }
    return fs::remove(candidate, error) && !error;
}

// Measures by seeking to the end and back, leaving the position as found: at position 4 of 10
// bytes it gives 6. A stream that cannot report its position gives 0.
std::int64_t remainingLength(std::istream& source) {
    const auto position = source.tellg();
    if (position < 0) {
        return 0;
    }
    source.seekg(0, std::ios::end);
    const auto end = source.tellg();
    source.seekg(position);
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(end - position));
}

}  // namespace

std::string IOUtility::GetTempFolder() {
    const fs::path folder = engine::Paths::persistentData();
    std::error_code error;
    fs::create_directories(folder, error);
    return folder.string() + "/";
}

std::optional<std::string> IOUtility::GetTempFile(const std::string& extension) {
    const std::string ext = stripDots(extension);
    const std::string folder = GetTempFolder();
    fs::path candidate = folder + "vesk_tmp." + ext;
    // Tries vesk_tmp.ext first, then vesk_tmp0+.ext to vesk_tmp49+.ext. The limit is tested after
    // a failed try, so 51 names are tried before giving up.
    for (int i = 0;; ++i) {
        if (freeCandidate(candidate)) {
            return candidate.string();
        }
        engine::Console::error("Could not delete old temp....");
        if (i == kMaxTempCandidates) {
            return std::nullopt;
        }
        std::string numbered = folder;
        numbered.append("vesk_tmp").append(std::to_string(i)).append("+.").append(ext);
        candidate = numbered;
    }
}

std::string IOUtility::WriteToTempFile(const std::vector<std::uint8_t>& data,
                                       const std::string& extension) {
    std::string bytes(data.begin(), data.end());
    std::istringstream source(std::move(bytes));
    return WriteToTempFile(&source, static_cast<std::int64_t>(data.size()), extension);
}

std::string IOUtility::WriteToTempFile(std::istream* source, std::int64_t sourceLength,
                                       const std::string& extension) {
    if (!source) {
        throw engine::ArgumentNullError("source");
    }
    // A failed tellg gives -1, so a stream that cannot seek keeps the length the caller passed and
    // is copied from where it stands.
    const bool seekable = source->tellg() >= 0;
    if (sourceLength <= 0 && seekable) {
        sourceLength = remainingLength(*source);
    }
    if (seekable) {
        source->seekg(0);
    }
    const std::int64_t space = GetAvailableSpace(GetTempFolder());
    const bool unknown = space == std::numeric_limits<std::int64_t>::max();
    if (!(unknown || sourceLength <= 0 || space >= sourceLength)) {
        throw engine::IOError("Not enough space on device!");
    }
    const auto path = GetTempFile(extension);
    if (!path) {
        throw engine::IOError("Could not delete old temp file or use new one withing reason!");
    }
    engine::copyToNewFile(*path, *source, kCopyChunk);
    return *path;
}

// The parameters are taken by value because the routine's frame outlives the call that started it.
// Both early exits leave result in its reset state, so a caller has to look at Success.
engine::Routine IOUtility::GetRawFileFromStreamingAsset(
    std::string assetName, std::shared_ptr<StreamingAssetsLoadResult> result) {
    *result = {};
    // The name comes from content: it must name a file inside the streaming-assets folder.
    const auto asset = engine::containedIn(engine::Paths::streamingAssets(), assetName);
    if (!asset) {
        engine::Console::error("The streaming asset '" + assetName + "' is not inside its folder.");
        co_return;
    }
    const auto path = GetTempFile(fs::path(assetName).extension().string());
    if (!path) {
        co_return;
    }
    auto request = engine::WebRequest::get(engine::fileUrl(*asset));
    request->setTimeout(std::chrono::seconds(kExtractionTimeoutSeconds));
    request->setDownloadFile(*path);
    request->send();
    while (!request->isDone()) {
        co_yield nullptr;
    }
    if (request->result() == engine::WebRequestResult::Success) {
        engine::Console::log("Extracted " + assetName + " to " + *path);
        result->Success = true;
        result->FileName = *path;
    } else {
        CleanTempFiles(true);
    }
}

std::int64_t IOUtility::GetAvailableSpace(const std::optional<std::string>& path) {
    constexpr std::int64_t kUnknown = std::numeric_limits<std::int64_t>::max();
    try {
        const auto stats =
            engine::fileSystemStats(path ? fs::path(*path) : engine::Paths::persistentData());
        // Zero available blocks is a valid answer, a full device, while a zero or negative block
        // size or count falls through to the unknown value. Blocks of 4096 bytes with 1000
        // available give 4096000.
        if (stats.blockSize > 0 && stats.availableBlocks >= 0 && stats.blockCount > 0) {
            return stats.blockSize * stats.availableBlocks;
        }
    } catch (const std::exception& e) {
        engine::Console::error(std::string("StatFs failed: ") + e.what());
    }
    return kUnknown;
}

bool IOUtility::CleanTempFiles(bool canClean) {
    if (!canClean) {
        return true;
    }
    std::error_code error;
    bool allDeleted = true;
    for (const auto& entry : fs::directory_iterator(engine::Paths::persistentData(), error)) {
        const std::string name = entry.path().filename().string();
        // The dot is looked for from index 8, after the prefix: vesk_tmp.mp4 and vesk_tmp3+.mp4
        // match, vesk_tmpfile does not.
        const bool matches = name.rfind("vesk_tmp", 0) == 0 &&
                             name.find('.', std::string("vesk_tmp").size()) != std::string::npos;
        if (matches && entry.is_regular_file(error)) {
            std::error_code removeError;
            // remove stands before && so that it still runs after an earlier file failed; one
            // failure only turns the result false.
            allDeleted = fs::remove(entry.path(), removeError) && allDeleted;
        }
    }
    return allDeleted;
}

}  // namespace VeskUtils::Data
