/*
 * Builds scene names from a chapter and a game number and takes them apart again, throwing a
 * FormatError that quotes the whole name when a part does not fit.
 */
#include "src/gametoolkit/DefaultSceneNameHandler.h"

#include <charconv>
#include <string_view>

#include "engine/core/Errors.h"

namespace VeskUtils::Interface::Scorekeeping {

namespace {

// The whole text as a number of at most nine digits; a longer one would not fit an int.
int strictNumber(std::string_view text, const std::string& name) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "3b"
    // would otherwise pass as 3.
    if (text.empty() || text.size() > 9 || error != std::errc() ||
        end != text.data() + text.size()) {
        throw engine::FormatError("Not a game scene name: " + name);
    }
    return value;
}

}  // namespace

std::string DefaultSceneNameHandler::contruct(int cap, int game) {
    return "cap" + std::to_string(cap) + "game" + std::to_string(game);
}

std::array<int, 2> DefaultSceneNameHandler::parse(const std::string& name) {
    const std::string_view text(name);
    const size_t split = text.find("game");
    if (!text.starts_with("cap") || split == std::string_view::npos) {
        throw engine::FormatError("Not a game scene name: " + name);
    }
    // In "cap2game13" the split is 4, so the parts are "2" and, from position 8, "13".
    return {strictNumber(text.substr(3, split - 3), name),
            strictNumber(text.substr(split + 4), name)};
}

}  // namespace VeskUtils::Interface::Scorekeeping
