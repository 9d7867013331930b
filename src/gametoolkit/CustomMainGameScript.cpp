#include "src/gametoolkit/CustomMainGameScript.h"

#include "engine/core/Runtime.h"
#include "src/config/GameSettings.h"
#include "src/input/MouseEventProccessor.h"
#include "src/navigation/Navigator.h"

void CustomMainGameScript::Die() {
    VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(false);
    // A game reached through a chapter was never chosen in the custom menu: without this the
    // outro would narrate, and replay, whichever game that menu chose last.
    VeskUtils::Interface::GameSettings::Game =
        engine::Runtime::current().scenes().activeScene().name();
    VeskUtils::Interface::Navigation::Navigator::getInstance().LoadLevel("Outro");
}
