// An answer of the publisher's API to a version request. Decoding either gives an envelope or
// fails with a FormatError; any other failure is a finding, and so is a Status that is decoded
// although the answer did not say 0, 1, "OK" or "ERROR", or a Size other than the answer's.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Errors.h"
#include "engine/scene/Json.h"
#include "src/net/APIResponse.h"
#include "src/net/ServerVersion.h"

namespace {

using VeskUtils::Net::APIStatus;

bool saysStatus(const engine::Json& answer, APIStatus status) {
    if (!answer.contains("Status")) {
        return status == APIStatus::OK;
    }
    const engine::Json& given = answer["Status"];
    const bool ok = status == APIStatus::OK;
    return given == engine::Json(ok ? 0 : 1) || given == engine::Json(ok ? "OK" : "ERROR");
}

bool keepsSize(const engine::Json& answer, const VeskUtils::Net::ServerVersion& version) {
    const engine::Json& data = answer["Data"];
    if (!data.contains("Size") || data["Size"].is_null()) {
        return version.Size == 0;
    }
    // As text: comparing JSON numbers would let a wrapped value pass.
    return data["Size"].dump() == std::to_string(version.Size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const auto response =
            VeskUtils::Net::APIResponse<VeskUtils::Net::ServerVersion>::parse(text);
        const engine::Json answer = engine::Json::parse(text);
        if (!saysStatus(answer, response.Status) ||
            (response.Data && !keepsSize(answer, *response.Data))) {
            std::abort();
        }
        if (response.Data) {
            (void)response.Data->IsValid();
            (void)response.Data->toJson().dump();
        }
    } catch (const engine::FormatError&) {
    }
    return 0;
}
