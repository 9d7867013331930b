#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Json.h"
#include "src/net/Version.h"

namespace VeskUtils::Net {

// The newest version of a package as the API tells it.
struct ServerVersion {
    std::optional<Version> version;
    std::optional<std::string> URL;
    std::int64_t Size = 0;

    bool IsValid() const { return version.has_value() && URL.has_value() && Size > 0; }

    static ServerVersion fromJson(const engine::Json& json) { return ServerVersionConverter(json); }
    engine::Json toJson() const;

private:
    static ServerVersion ServerVersionConverter(const engine::Json& json);
};

}  // namespace VeskUtils::Net
