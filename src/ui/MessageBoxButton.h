#pragma once

#include <functional>

namespace VeskUtils::Interface::UI {

// The answer a message box reports.
enum class MessageBoxButton {
    YES = 0,
    NO = 1,
    OK = 2,
};

using MessageBoxButtonDeleage = std::function<void(MessageBoxButton pressed)>;

}  // namespace VeskUtils::Interface::UI
