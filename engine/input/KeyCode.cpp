/*
 * Expands the key list into one constant table of codes and names, in list order, which both
 * listing functions return as a view.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {

namespace {

constexpr std::array kKeyCodes{
#define VESK_KEY_CODE_ENTRY(name, value) EnumName<KeyCode>{KeyCode::name, #name},
    VESK_KEY_CODES(VESK_KEY_CODE_ENTRY)
#undef VESK_KEY_CODE_ENTRY
};

}  // namespace

std::span<const EnumName<KeyCode>> enumNames(KeyCode) {
    return kKeyCodes;
}

std::span<const EnumName<KeyCode>> allKeyCodes() {
    return kKeyCodes;
}

std::string_view keyCodeName(KeyCode key) {
    return enumName(key);
}

}  // namespace engine
