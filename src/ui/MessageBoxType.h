#pragma once

#include <span>

#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Interface::UI {

// What a message box asks: yes or no with a countdown that answers NO, yes or no, or OK alone.
enum class MessageBoxType {
    YES_NO_TIMEOUT = 0,
    YES_NO = 1,
    OK = 2,
};

std::span<const engine::EnumName<MessageBoxType>> enumNames(MessageBoxType);

}  // namespace VeskUtils::Interface::UI
