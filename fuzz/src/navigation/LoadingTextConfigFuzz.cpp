// The loading text resource "loadingScreenTextConfig". Reading it either gives a configuration or
// fails with a JSON error or a FormatError (a number its field cannot hold; the loading screen then
// shows the built-in text); any other failure is a finding, and so is a configuration that does
// not read back as itself from its own JSON.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/scene/Json.h"
#include "src/navigation/LoadingScreenTextConfig.h"

using VeskUtils::Interface::LoadingScreenTextConfig;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Console::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Json json = engine::Json::parse(text);
        const LoadingScreenTextConfig config = LoadingScreenTextConfig::fromJson(json);
        const engine::Json written = config.toJson();
        if (LoadingScreenTextConfig::fromJson(written).toJson() != written) {
            std::abort();
        }
    } catch (const engine::Json::exception&) {
    } catch (const engine::FormatError&) {
    }
    return 0;
}
