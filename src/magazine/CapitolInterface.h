#pragma once

#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventType.h"
#include "src/magazine/Element.h"
#include "src/magazine/Indicator.h"

namespace VeskUtils::Interface::InterfacePlayList {
class ActionList;
class InterfaceAction;
}  // namespace VeskUtils::Interface::InterfacePlayList

namespace VeskUtils::Interface::CapitolInterface {

// The chapter map: shows the current chapter's lessons and games, selects the one the playlist
// stands on, and starts the playlist at the element the child picks (play, or a double click).
// Back and Escape return to the main menu.
class CapitolInterface : public engine::Component {
public:
    static void describe(engine::Fields<CapitolInterface>& fields);

    engine::Ref<engine::SceneObject> backButton;
    engine::Ref<Indicator> indicator;
    engine::Ref<engine::SceneObject> playButton;
    // One chapter object per chapter, in chapter order.
    std::vector<engine::Ref<engine::SceneObject>> capitols;
    std::vector<engine::Ref<Element>> lessonElements;
    std::vector<engine::Ref<Element>> gameElements;
    bool skipNoneVisual = false;
    // Sounds of the map for the scene's own use; the map plays none of them.
    std::vector<engine::AudioClip> capitolInterfaceSounds;

    Element* ActiveELement() const { return _activeElement.get(); }
    // Moves the indicator onto the element and shows its marker.
    void setActiveELement(Element* element);
    std::span<const engine::Ref<Element>> currentCapitolElements() const {
        return _currentCapitolElements;
    }

    // Selects the element of the playlist's current action.
    void SelectActive();

    virtual void handlePlay(engine::Ref<engine::SceneObject> target,
                            VeskUtils::Events::MouseEventType type);
    virtual void doElementClick(engine::Ref<engine::SceneObject> target,
                                VeskUtils::Events::MouseEventType type);
    void handleGoBack(engine::Ref<engine::SceneObject> target,
                      VeskUtils::Events::MouseEventType type);

protected:
    void start() override;
    void update() override;

private:
    void collectElements(engine::SceneObject& chapterObject);
    // The current action, or the one before it, or nothing.
    static InterfacePlayList::InterfaceAction* actionToShow(InterfacePlayList::ActionList& chapter);
    Element* firstMatching(InterfacePlayList::InterfaceAction& action) const;
    void listen(engine::SceneObject& object,
                void (CapitolInterface::*handler)(engine::Ref<engine::SceneObject>,
                                                  VeskUtils::Events::MouseEventType),
                bool doubleClick);
    void goBack();

    engine::Ref<Element> _activeElement;
    std::vector<engine::Ref<Element>> _currentCapitolElements;
};

}  // namespace VeskUtils::Interface::CapitolInterface
