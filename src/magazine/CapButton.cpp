/*
 * Starts the introduction video or opens a chapter map when a main-menu button is clicked. The
 * scene object's name decides which: start hooks up the click source, openCap reads the name, and
 * both branches set up shared static state before they send the navigation start event. That order
 * matters, because the event carries only a target type and no chapter or file name.
 */
#include "src/magazine/CapButton.h"

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "src/common/StringUtils.h"
#include "src/input/MouseEventProccessor.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"

namespace VeskUtils::Interface {

using Events::NavigationEventParams;
using Events::NavigationTargetType;
using InterfacePlayList::ActionList;
using VeskUtils::Events::MouseEventType;

// Chooses between STREAMING_ASSETS and NORMAL for the introduction; openIntro reads it at each
// click, so a later change still takes effect.
bool CapButton::isIntroOffline = false;

namespace {

void startNavigation(NavigationTargetType targetType) {
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START, targetType, ""));
}

// The chapter number after "cap"; nothing when the rest of the name is not a number.
std::optional<int> chapterNumber(const std::string& name) {
    // "cap3" gives "3" and then 3; a bare "3" works as well, while "cap" or "capX" gives nothing.
    const std::string number = name.starts_with("cap") ? name.substr(3) : name;
    return Common::StringUtils::isInt(number) ? std::optional(std::stoi(number)) : std::nullopt;
}

}  // namespace

// A button drawn with sprites gets its clicks through a MouseEventSystem, added if absent;
// otherwise an engine Button is used. With neither, the object does not react to clicks.
void CapButton::start() {
    if (sceneObject().getComponentInChildren<engine::SpriteRenderer>(true)) {
        mouseEventSystem = sceneObject().getOrAddComponent<VeskUtils::Events::MouseEventSystem>();
        VeskUtils::Events::MouseEventProccessor::Instance().captureMouseMouveEvents = true;
        // The handler holds a Ref and tests it before use, so an event that arrives when the
        // button is gone does nothing.
        mouseEventSystem->MouseEvent.add(
            [button = engine::Ref<CapButton>(this)](engine::Ref<engine::SceneObject>,
                                                    MouseEventType type) {
                if (button && type == MouseEventType::CLICK) {
                    button->openCap();
                }
            });
    } else if (auto* button = getComponent<engine::Button>()) {
        button->onClick.add(*this, &CapButton::openCap);
    }
}

void CapButton::openCap() {
    if (sceneObject().name() == "intro") {
        openIntro();
    } else {
        openChapter();
    }
}

void CapButton::openIntro() {
    Video::MovieConfig::Create(
        "intro.mp4", "Interface", "Interface", true, true, false, false, false,
        isIntroOffline ? Video::MovieType::STREAMING_ASSETS : Video::MovieType::NORMAL, false);
    startNavigation(NavigationTargetType::MOVIE);
}

void CapButton::openChapter() {
    const std::optional<int> number = chapterNumber(sceneObject().name());
    // Names count from 1 and the list from 0: "cap3" becomes index 2. Both "cap0" and a name
    // without a number become -1 and are turned away below.
    const int index = number ? *number - 1 : -1;
    if (index < 0 || index >= static_cast<int>(ActionList::chapters.size())) {
        // The chapter map has nothing to show for a chapter the product does not have.
        Common::Logging::VESKLogger::LogError("No chapter for the button " + sceneObject().name());
        return;
    }
    // The index must be set before navigation starts, since the chapter map reads it in its own
    // start to pick the chapter object.
    ActionList::currentChapterIndex = index;
    ActionList::currentChapter()->Reset();
    startNavigation(NavigationTargetType::CAPITOL);
}

}  // namespace VeskUtils::Interface
