#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "src/net/VersionCheckState.h"

namespace VeskUtils::Interface {

// The start-up of the start-up scene: loggers, online services and the thread tracker at once;
// once the services have reported, the settings, the internet check, the loading screen, the
// stored quality and volumes, and then the logo video, after which the main menu follows.
class GlobalInit final : public engine::Component {
public:
    static constexpr const char* kLogoMovie = "logo.mp4";

    static void describe(engine::Fields<GlobalInit>& f);

    void ServicesInitDone(bool result);
    engine::Routine DoGlobalInit();
    void versionCheckDone(Net::VersionCheckState state);
    void openLogo();

    // The loading screen the navigator copies for every scene change; may be empty.
    engine::Template loadingScreenTemplate;
    // The caption overlay made once, over every scene, when the settings are there; may be empty.
    engine::Template captionsTemplate;

protected:
    void awake() override;

private:
    void showCaptions();
};

}  // namespace VeskUtils::Interface
