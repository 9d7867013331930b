#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "src/input/MouseEventSystem.h"
#include "src/ui/InterfaceButton.h"

namespace VeskUtils::Interface {

// A main-menu button named "cap1", "cap2", ... opens that chapter's map from the start of its
// playlist; the one named "intro" plays the introduction video.
class CapButton final : public InterfaceButton {
public:
    static void describe(engine::Fields<CapButton>& fields) { fields.inherit<InterfaceButton>(); }

    // The introduction plays from the packaged files; the main menu copies its setting here.
    static bool isIntroOffline;

    engine::Ref<VeskUtils::Events::MouseEventSystem> mouseEventSystem;

    void openCap();

protected:
    void start() override;

private:
    void openIntro();
    void openChapter();
};

}  // namespace VeskUtils::Interface
