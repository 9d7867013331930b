/*
 * Leaves for the "Interface" scene when no load is running, and clears canExit first so that
 * repeated requests are ignored.
 */
#include "src/menu/CustomGameCloseButton.h"

#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface {

using Navigation::Navigator;

void CustomGameCloseButton::DoExit() {
    if (!canExit || Navigator::getInstance().isLoading()) {
        return;
    }
    canExit = false;
    Navigator::getInstance().LoadLevel("Interface");
}

}  // namespace VeskUtils::Interface
