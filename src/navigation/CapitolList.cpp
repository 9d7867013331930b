/*
 * Copies a list by constructing each action anew; a further field of InterfaceAction would have to
 * be passed here too to survive the copy.
 */
#include "src/navigation/CapitolList.h"

namespace VeskUtils::Interface {

CapitolList CapitolList::Clone() const {
    CapitolList copy(Length());
    for (int i = 0; i < Length(); ++i) {
        const auto& action = (*this)[i];
        copy[i] = InterfacePlayList::InterfaceAction(action.type, action.target, action.subType);
    }
    return copy;
}

}  // namespace VeskUtils::Interface
