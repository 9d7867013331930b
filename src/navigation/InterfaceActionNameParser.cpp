/*
 * Derives an interface element from an action: parse picks the element type from the action's
 * types and takes its number from the end of the target text.
 */
#include "src/navigation/InterfaceActionNameParser.h"

#include <cctype>
#include <charconv>

#include "src/navigation/InterfaceAction.h"
#include "src/navigation/VirtualElement.h"

namespace VeskUtils::Interface::InterfacePlayList {

using CapitolInterface::CapElementType;

int InterfaceActionNameParser::trailingNumber(const std::string& target) {
    // The longest suffix that reads as a decimal integer.
    int number = -1;
    // Grows the suffix one character at a time: "lesson12" gives 2, then 12, and stops at 'n'. An
    // empty target does not enter the loop and stays at -1.
    for (std::size_t length = 1; length <= target.size(); ++length) {
        const char* first = target.data() + target.size() - length;
        int value = 0;
        const auto [end, error] = std::from_chars(first, target.data() + target.size(), value);
        if (error == std::errc() && end == target.data() + target.size()) {
            number = value;
        } else if (!std::isdigit(static_cast<unsigned char>(*first)) && *first != '-') {
            // Only a character that is neither a digit nor a minus ends the search; a digit run
            // too long for int keeps the last value that fitted.
            break;
        }
    }
    return number;
}

std::unique_ptr<CapitolInterface::IElement> InterfaceActionNameParser::parse(
    const InterfaceAction& action) {
    if (action.type == ActionType::NONE || action.subType == ActionSubType::NON_VISUAL) {
        return nullptr;
    }
    const bool lesson = action.type == ActionType::MOVIE && action.subType == ActionSubType::PART;
    return std::make_unique<CapitolInterface::VirtualElement>(
        lesson ? CapElementType::LESSON : CapElementType::GAME, trailingNumber(action.target));
}

}  // namespace VeskUtils::Interface::InterfacePlayList
