/*
 * Makes the component types known by calling one registration function per group, the engine's
 * groups first and then the product's. It has to run before a scene that names these types is
 * built: main calls it before making a driver, and startProductRuntime does the same for the fuzz
 * targets. Nothing is caught here, so a failure in a group reaches the caller and the groups after
 * it are not registered.
 */
#include "launcher/RegisterComponentTypes.h"

#include "engine/audio/RegisterAudioComponents.h"
#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/text/RegisterTextComponents.h"
#include "engine/ui/RegisterUiComponents.h"
#include "engine/video/RegisterVideoComponents.h"
#include "src/app/RegisterAppComponents.h"
#include "src/common/RegisterCommonComponents.h"
#include "src/gametoolkit/RegisterGameToolkitComponents.h"
#include "src/input/RegisterInputComponents.h"
#include "src/magazine/RegisterMagazineComponents.h"
#include "src/menu/RegisterMenuComponents.h"
#include "src/minigames/AssambleVehicles/AssambleVehicles.h"
#include "src/minigames/DetectEmotions/DetectEmotions.h"
#include "src/minigames/FindTheAnimals/FindTheAnimals.h"
#include "src/minigames/MatchObjectWithWorker/MatchObjectWithWorker.h"
#include "src/players/RegisterPlayerComponents.h"
#include "src/ui/RegisterUiComponents.h"

namespace vesk {

void registerComponentTypes() {
    engine::registerRenderComponents();
    engine::registerTextComponents();
    engine::registerUiComponents();
    engine::registerAudioComponents();
    engine::registerPhysicsComponents();
    engine::registerVideoComponents();
    VeskUtils::Common::registerCommonComponents();
    VeskUtils::Events::registerInputComponents();
    VeskUtils::GameUtil::registerGameToolkitComponents();
    VeskUtils::Interface::registerAppComponents();
    VeskUtils::Video::registerPlayerComponents();
    // Not the engine's function of the same name called above; the namespace tells the two apart.
    VeskUtils::Interface::UI::registerUiComponents();
    VeskUtils::Interface::registerMagazineComponents();
    VeskUtils::Interface::registerMenuComponents();
    // The minigames have no common function, so each is registered by its own.
    VeskUtils::Games::registerMatchObjectWithWorker();
    VeskUtils::Games::registerAssambleVehicles();
    VeskUtils::Games::registerFindTheAnimals();
    VeskUtils::Games::registerDetectEmotions();
}

}  // namespace vesk
