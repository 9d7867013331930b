/*
 * Drives the magazine from the keyboard and leaves it through a close button. update reads the
 * keys, unless the page number field has the focus or had it at the end of the previous frame.
 * Escape closes the innermost open view before it leaves the scene, and the close button leaves at
 * once.
 */
#include "src/magazine/RevistaControls.h"

#include "engine/input/Input.h"
#include "src/input/MouseEventSystem.h"
#include "src/navigation/Navigator.h"

namespace VeskUtils::Interface::VirtualRevista {

using engine::Input;
using engine::KeyCode;
using VeskUtils::Events::MouseEventType;

void RevistaControls::describe(engine::Fields<RevistaControls>& fields) {
    fields.field("revista", &RevistaControls::revista)
        .field("closeButton", &RevistaControls::closeButton)
        .field("exitScene", &RevistaControls::exitScene);
}

void RevistaControls::start() {
    if (closeButton) {
        closeButton->getOrAddComponent<VeskUtils::Events::MouseEventSystem>().MouseEvent.add(
            *this, &RevistaControls::handleClose);
    }
}

void RevistaControls::update() {
    // Keys belong to the page field while it is typed into.
    if (!revista || editing() || _wasEditing) {
        return;
    }
    if (Input::getKeyDown(KeyCode::Escape)) {
        escape();
        return;
    }
    // Keys turn spreads as the on-screen controls do, so not while the detail view is open.
    if (Input::getKeyDown(KeyCode::RightArrow) || Input::getKeyDown(KeyCode::PageDown)) {
        revista->GoNext();
    } else if (Input::getKeyDown(KeyCode::LeftArrow) || Input::getKeyDown(KeyCode::PageUp)) {
        revista->GoPrev();
    }
}

void RevistaControls::lateUpdate() {
    // Recorded after the frame's updates, so that a key press that ends the typing is not also
    // taken as a command, such as Escape leaving the scene.
    _wasEditing = editing();
}

bool RevistaControls::editing() const {
    return revista && revista->pageNumberField && revista->pageNumberField->isFocused();
}

void RevistaControls::escape() {
    // One press undoes one layer: details first, then the contents, then the magazine itself.
    // update has already checked revista, which is used here without a test.
    if (revista->detailsOpen()) {
        revista->CloseDetails();
    } else if (revista->contentOpen()) {
        revista->CloseContent();
    } else {
        leave();
    }
}

void RevistaControls::handleClose(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type == MouseEventType::CLICK) {
        leave();
    }
}

void RevistaControls::leave() {
    Navigation::Navigator::getInstance().LoadLevel(exitScene);
}

}  // namespace VeskUtils::Interface::VirtualRevista
