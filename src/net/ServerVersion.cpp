/*
 * Converts a package's server version from and to JSON. On reading, a missing or null member keeps
 * its default, while one of the wrong type throws FormatError instead of passing as absent.
 * Writing gives an absent version or URL as null, which reads back as absent.
 */
#include "src/net/ServerVersion.h"

#include <limits>

#include "engine/core/Errors.h"

namespace VeskUtils::Net {

ServerVersion ServerVersion::ServerVersionConverter(const engine::Json& json) {
    if (!json.is_object()) {
        throw engine::FormatError("A server version is a JSON object.");
    }
    ServerVersion v;
    if (json.contains("Version") && json["Version"].is_string()) {
        const auto text = json["Version"].get<std::string>();
        // An unknown version stays empty, as does a text that Version::parse() refuses, such as
        // "1"; neither throws.
        if (text != "UNKNOWN") {
            v.version = Version::parse(text);
        }
    } else if (json.contains("Version") && !json["Version"].is_null()) {
        throw engine::FormatError("A server version's Version is a text.");
    }
    if (json.contains("URL") && !json["URL"].is_null()) {
        if (!json["URL"].is_string()) {
            throw engine::FormatError("A server version's URL is a text.");
        }
        v.URL = json["URL"].get<std::string>();
    }
    // 1.5 is refused, and so is 9223372036854775808, one above the signed maximum. A negative
    // whole number passes here and then fails IsValid().
    if (json.contains("Size") && !json["Size"].is_null()) {
        // A number beyond the 64-bit range would otherwise wrap.
        const bool fits =
            json["Size"].is_number_integer() &&
            (!json["Size"].is_number_unsigned() ||
             json["Size"].get<std::uint64_t>() <=
                 static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()));
        if (!fits) {
            throw engine::FormatError("A server version's Size is a whole number.");
        }
        v.Size = json["Size"].get<std::int64_t>();
    }
    return v;
}

engine::Json ServerVersion::toJson() const {
    engine::Json json = engine::Json::object();
    json["Version"] = version ? engine::Json(version->ToString()) : engine::Json();
    json["URL"] = URL ? engine::Json(*URL) : engine::Json();
    json["Size"] = Size;
    return json;
}

}  // namespace VeskUtils::Net
