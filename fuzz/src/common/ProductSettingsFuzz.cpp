// The product settings file content/settings/product.json. Reading it either gives the settings
// or fails with a SettingsError naming the file and the key; any other failure is a finding.

#include <cstdint>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SettingsFile.h"
#include "fuzz/support/Scratch.h"
#include "src/common/ProductSettings.h"

namespace {

std::filesystem::path file;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::filesystem::path scratch = vesk::fuzz::scratchFolder();
    file = scratch / "settings" / "product.json";
    engine::Paths::setContent(scratch);
    engine::Console::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vesk::fuzz::writeFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    try {
        VeskUtils::ProductSettings::reload();
        (void)VeskUtils::ProductSettings::get().webSite;
    } catch (const engine::SettingsError&) {
    }
    return 0;
}
