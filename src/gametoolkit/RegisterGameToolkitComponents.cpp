/*
 * Ties the toolkit's component classes to the text names under which scene files refer to them.
 * One function fills the shared registry, so it has to run before a scene that uses these names is
 * loaded. The classes come from several namespaces, but the names carry none, so they must be
 * unique across all of them.
 */
#include "src/gametoolkit/RegisterGameToolkitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "src/gametoolkit/ActualFontSize.h"
#include "src/gametoolkit/AnimRandomStart.h"
#include "src/gametoolkit/ArrowKeyMover.h"
#include "src/gametoolkit/BackgroundRepeater.h"
#include "src/gametoolkit/CloudController.h"
#include "src/gametoolkit/DificultySelector.h"
#include "src/gametoolkit/FlappyChar.h"
#include "src/gametoolkit/FollowerCam.h"
#include "src/gametoolkit/GameControl.h"
#include "src/gametoolkit/GridConstrucor.h"
#include "src/gametoolkit/GridRep.h"
#include "src/gametoolkit/LifeHUD.h"
#include "src/gametoolkit/LineRendererLayer.h"
#include "src/gametoolkit/LookAtMouse.h"
#include "src/gametoolkit/NumberDisplayMouseEvent.h"
#include "src/gametoolkit/ObjectResetter.h"
#include "src/gametoolkit/ObjectSequenceNumberDisplay.h"
#include "src/gametoolkit/ParticleSystemCleaner.h"
#include "src/gametoolkit/RendererLayer.h"
#include "src/gametoolkit/RocketChar.h"
#include "src/gametoolkit/ScalePulser.h"
#include "src/gametoolkit/ScalingBar.h"
#include "src/gametoolkit/SequenceMouseEvent.h"
#include "src/gametoolkit/ShakeEffect.h"
#include "src/gametoolkit/TweenCallbackHelper.h"
#include "src/gametoolkit/TweenCleaner.h"
#include "src/gametoolkit/VESKGrayscale.h"

namespace VeskUtils::GameUtil {

// Another component needs its header included above and a line here. The template argument picks
// the class and the string is its key; the compiler does not compare the two, so a slip in the
// string still builds.
void registerGameToolkitComponents() {
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<Visual::ObjectSequenceNumberDisplay>("ObjectSequenceNumberDisplay");
    registry.add<Events::SequenceMouseEvent>("SequenceMouseEvent");
    registry.add<Events::NumberDisplayMouseEvent>("NumberDisplayMouseEvent");
    // The text follows the spelling of the class. Changing the text alone would leave scenes saved
    // with this name asking for a key that is no longer registered.
    registry.add<Interface::DificultySelector>("DificultySelector");
    registry.add<Interface::GameControl>("GameControl");
    // Unqualified classes such as this one are found from GameUtil, the namespace around this
    // function; the others name their sibling namespace.
    registry.add<LifeHUD>("LifeHUD");
    registry.add<Visual::VESKGrayscale>("VESKGrayscale");
    registry.add<Interface::ScalePulser>("ScalePulser");
    registry.add<Visual::ScalingBar>("ScalingBar");
    registry.add<Visual::FollowerCam>("FollowerCam");
    registry.add<LookAtMouse>("LookAtMouse");
    registry.add<ObjectResetter>("ObjectResetter");
    registry.add<Visual::TweenCallbackHelper>("TweenCallbackHelper");
    registry.add<Visual::TweenCleaner>("TweenCleaner");
    registry.add<Visual::ParticleSystemCleaner>("ParticleSystemCleaner");
    registry.add<Visual::AnimRandomStart>("AnimRandomStart");
    registry.add<Visual::BackgroundRepeater>("BackgroundRepeater");
    registry.add<Visual::RendererLayer>("RendererLayer");
    registry.add<Visual::LineRendererLayer>("LineRendererLayer");
    registry.add<Visual::ActualFontSize>("ActualFontSize");
    registry.add<CloudController>("CloudController");
    registry.add<Visual::ShakeEffect>("ShakeEffect");
    registry.add<GridRep>("GridRep");
    registry.add<GridConstrucor>("GridConstrucor");
    registry.add<Characters::ArrowKeyMover>("ArrowKeyMover");
    registry.add<Characters::FlappyChar>("FlappyChar");
    registry.add<Characters::RocketChar>("RocketChar");
}

}  // namespace VeskUtils::GameUtil
