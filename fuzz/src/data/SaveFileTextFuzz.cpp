// The text of a save file, as the first byte says it is stored: 0 as it is, 1 enciphered once,
// 2 enciphered twice. It is read through the save file's layers, every member is read by the
// leaf rules, and what the file would write back must read again as the same content.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Json.h"
#include "fuzz/support/Scratch.h"
#include "src/data/Crypto.h"
#include "src/data/SaveFile.h"
#include "src/data/SaveText.h"

namespace {

using VeskUtils::Data::SaveFile;

constexpr const char* kName = "fuzzed";
constexpr const char* kKey = "Fuzz!Key";

// The system must be able to read what it writes, and writing that again changes nothing.
void requireReadableBack(const engine::Json& content) {
    const std::string written = VeskUtils::Data::toSaveText(content);
    if (!VeskUtils::Data::acceptSaveText(written) ||
        VeskUtils::Data::toSaveText(VeskUtils::Data::parseSaveText(written)) != written) {
        std::abort();
    }
}

void readEveryMember(SaveFile& file) {
    for (const std::string& key : file.Flags().value_or(std::vector<std::string>{})) {
        auto entry = file[key];
        (void)entry.asString();
        (void)entry.asInt();
        (void)entry.asFloat();
        (void)entry.asBool();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path scratch = vesk::fuzz::scratchFolder();
    std::filesystem::create_directories(scratch / "content" / "settings");
    std::ofstream(scratch / "content" / "settings" / "product.json")
        << R"({"saveFileKey": ")" << kKey << R"("})";
    engine::Paths::setContent(scratch / "content");
    engine::Paths::setPersistentData(scratch / "data");
    engine::Console::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const int encipherings = data[0] % 3;
    std::string stored(reinterpret_cast<const char*>(data + 1), size - 1);
    if (encipherings > 0 && stored.empty()) {
        return 0;
    }
    if (VeskUtils::Data::acceptSaveText(stored)) {
        requireReadableBack(VeskUtils::Data::parseSaveText(stored));
    }
    VeskUtils::Data::Crypto crypto(kKey);
    for (int i = 0; i < encipherings; ++i) {
        stored = crypto.Encrypt(stored);
    }
    std::filesystem::create_directories(engine::Paths::persistentData());
    std::ofstream(engine::Paths::persistentData() / (std::string(kName) + ".sav"),
                  std::ios::binary | std::ios::trunc)
        << stored;
    engine::Preferences::deleteKey(kName);

    const engine::Json defaults = {{"VERSION", "10"}};
    SaveFile file("VESK", kName, true, false, &defaults, false);
    readEveryMember(file);
    requireReadableBack(file.CurSaveFile());
    return 0;
}
