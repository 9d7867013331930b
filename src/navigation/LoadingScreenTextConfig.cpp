/*
 * Supplies the wording and layout of the loading text. GetConfig looks for the packaged resource,
 * parses it through fromJson, and falls back to the defaults when the file is absent or damaged.
 * fromJson reads its keys through member, which turns a missing key into a zero value and checks
 * numbers with fits before converting them; toJson writes the same keys back.
 */
#include "src/navigation/LoadingScreenTextConfig.h"

#include <cstdint>
#include <limits>
#include <type_traits>

#include "engine/core/AssetFailures.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/platform/Resources.h"
#include "src/logging/VESKLogger.h"

namespace VeskUtils::Interface {

using Common::Logging::VESKLogger;

namespace {

// Whether the number fits the type it is read as: converting one that does not is undefined.
template <class T>
bool fits(const engine::Json& number) {
    // Integers are compared in their own signedness, without going through double. For int,
    // 3000000000 is unsigned and above 2147483647, so it is refused; a negative number takes the
    // signed branch.
    if constexpr (std::is_integral_v<T>) {
        if (number.is_number_unsigned()) {
            return number.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
        if (number.is_number_integer()) {
            const auto value = number.get<std::int64_t>();
            return value >= static_cast<std::int64_t>(std::numeric_limits<T>::lowest()) &&
                   value <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
        }
    }
    // Reached for float fields and for a fractional number read as an integer, such as 11.5. For a
    // float, 1e39 exceeds the largest value, about 3.4e38, and is refused.
    const double value = number.get<double>();
    return value >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
           value <= static_cast<double>(std::numeric_limits<T>::max());
}

template <class T>
T member(const engine::Json& object, const char* key) {
    if (!object.contains(key)) {
        return T{};
    }
    const engine::Json& value = object.at(key);
    if constexpr (std::is_arithmetic_v<T>) {
        // Values that are not numbers skip this check and are left to get.
        if (value.is_number() && !fits<T>(value)) {
            throw engine::FormatError(std::string(key) + " is out of range");
        }
    }
    return value.get<T>();
}

engine::Vector3 vectorOf(const engine::Json& json) {
    return {member<float>(json, "x"), member<float>(json, "y"), member<float>(json, "z")};
}

engine::Color colorOf(const engine::Json& json) {
    return {member<float>(json, "r"), member<float>(json, "g"), member<float>(json, "b"),
            member<float>(json, "a")};
}

}  // namespace

LoadingScreenTextConfig LoadingScreenTextConfig::defaults() {
    LoadingScreenTextConfig config;
    config.Text = "Vă rugăm să așteptați!\nSe verifică fișierele...";
    config.Position = {0, -3.5f, 0};
    config.FontSize = 11;
    config.Width = 16;
    config.Height = 2.5f;
    config.TextColor = engine::Color::white();
    config.SortingOrder = 5;
    config._alignment = engine::TextAlignmentOptions::Center;
    config.TextAlignment = "Center";
    return config;
}

LoadingScreenTextConfig LoadingScreenTextConfig::fromJson(const engine::Json& json) {
    LoadingScreenTextConfig config;
    config.Text = member<std::string>(json, "Text");
    // A missing Position is replaced by an empty object, so x, y and z all become 0.
    config.Position = vectorOf(json.value("Position", engine::Json::object()));
    config.FontSize = member<int>(json, "FontSize");
    config.Width = member<float>(json, "Width");
    config.Height = member<float>(json, "Height");
    // A missing colour reads as 0 in all four channels, which gives black text once the screen's
    // fade raises the alpha.
    config.TextColor = colorOf(json.value("TextColor", engine::Json::object()));
    config.SortingOrder = member<int>(json, "SortingOrder");
    config.TextAlignment = member<std::string>(json, "TextAlignment");
    if (const auto alignment = engine::alignmentNamed(config.TextAlignment)) {
        config._alignment = *alignment;
    } else {
        config._alignment = engine::TextAlignmentOptions::Center;
        // The name is corrected along with the enum, so that toJson, which writes only the name,
        // agrees with the alignment in use.
        config.TextAlignment = "Center";
        VESKLogger::LogWarning("Invalid TextAlignment value, defaulting to Center");
    }
    return config;
}

engine::Json LoadingScreenTextConfig::toJson() const {
    return {{"Text", Text},
            {"Position", {{"x", Position.x}, {"y", Position.y}, {"z", Position.z}}},
            {"FontSize", FontSize},
            {"Width", Width},
            {"Height", Height},
            {"TextColor",
             {{"r", TextColor.r}, {"g", TextColor.g}, {"b", TextColor.b}, {"a", TextColor.a}}},
            {"SortingOrder", SortingOrder},
            {"TextAlignment", TextAlignment}};
}

LoadingScreenTextConfig LoadingScreenTextConfig::GetConfig() {
    if (const auto file =
            engine::Resources::find(kResourceName, engine::Resources::kTextExtensions)) {
        // A damaged resource must not stop the loading screen: the built-in text serves, and the
        // file is reported once, not at every loading screen.
        if (!engine::AssetFailures::known(*file)) {
            try {
                // Syntax errors arrive as Json exceptions and an out-of-range number as a
                // FormatError from member; both have to be caught here for the defaults to be
                // reached.
                return fromJson(engine::Json::parse(engine::readFile(*file).value_or("")));
            } catch (const engine::Json::exception& e) {
                engine::AssetFailures::report(*file, e.what());
            } catch (const engine::FormatError& e) {
                engine::AssetFailures::report(*file, e.what());
            }
        }
        // Reached both after a fresh failure and for a file already known to be damaged.
        return defaults();
    }
    LoadingScreenTextConfig config = defaults();
    engine::Console::log(config.toJson().dump());
    return config;
}

}  // namespace VeskUtils::Interface
