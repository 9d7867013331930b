/*
 * Drives the application's start-up as a chain of calls that ends in loading the scene for the
 * logo video. awake() adds the services component and subscribes to its completion event; the
 * event starts the DoGlobalInit() routine, which applies the stored settings and goes on through
 * versionCheckDone() to openLogo(). The services' result is only logged, so a failed start of the
 * services does not stop the chain.
 */
#include "src/app/GlobalInit.h"

#include <memory>

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Instantiate.h"
#include "src/app/MainThreadTracker.h"
#include "src/app/ServicesInit.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/logging/OnlineLogger.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/LoadingScreen.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/Navigator.h"
#include "src/net/ConnectivityChecker.h"
#include "src/players/FullscreenPlayer.h"
#include "src/sound/SoundLayerVolume.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::Interface {

using Common::Logging::OnlineLogger;
using Common::Logging::VESKLogger;
using Net::VersionCheckState;

void GlobalInit::describe(engine::Fields<GlobalInit>& f) {
    f.field("loadingScreenTemplate", &GlobalInit::loadingScreenTemplate)
        .field("captionsTemplate", &GlobalInit::captionsTemplate);
}

void GlobalInit::awake() {
    engine::Application::setRunInBackground(true);
    sceneObject().addComponent<MainThreadTracker>();
    // The component raises this event once, from its update(), so a subscription made right after
    // adding it comes before the report.
    sceneObject().addComponent<ServicesInit>().ServicesInitComplete.add(
        *this, &GlobalInit::ServicesInitDone);
    VESKLogger::Init();
    OnlineLogger::InitializeInternalLogger();
    VESKLogger::RegisterLogger(std::make_unique<OnlineLogger>());
}

void GlobalInit::ServicesInitDone(bool result) {
    engine::Console::log(std::string("Services initialization result: ") +
                         (result ? "True" : "False"));
    Video::FullscreenPlayer::isDebug = false;
    engine::Screen::setNeverSleep(true);
    startRoutine(DoGlobalInit());
}

engine::Routine GlobalInit::DoGlobalInit() {
    co_yield engine::wait::endOfFrame();
    // Has to come before the rest: the next line dereferences what the factory returns, and the
    // settings below are read through that reference.
    Data::SettingsFactory::SetSettingsReference(&Data::SaveDataManager::getInstance());
    Data::ISettings& settings = *Data::SettingsFactory::Settings();
    if (!settings.OfflineVideoStorage()) {
        // No result is used here, so the start-up goes on whatever the check finds.
        Net::ConnectivityChecker::CheckInternet();
    }
    // Set before openLogo() asks the navigator for a scene, so that this change already finds the
    // template.
    Navigation::Navigator::getInstance().setLoadingScreenTemplate<LoadingScreen>(
        loadingScreenTemplate);
    // With a current level of 2 and a stored level of 2 nothing is set; with 2 and 5 the level
    // becomes 5.
    if (engine::QualitySettings::currentLevel() != settings.QualityLevel()) {
        engine::QualitySettings::setLevel(settings.QualityLevel());
    }
    Sound::SoundManager& sound = *Sound::SoundManager::getInstance();
    setLayerVolume(sound, Sound::SoundManager::BACKGROUND, settings.backgroundVolume());
    setLayerVolume(sound, Sound::SoundManager::SFX, settings.sfxVolume());
    setLayerVolume(sound, Sound::SoundManager::VOICE, settings.voiceVolume());
    showCaptions();
    // The start-up does not ask the server: the check counts as passed.
    versionCheckDone(VersionCheckState::OK);
}

void GlobalInit::showCaptions() {
    if (captionsTemplate) {
        // Without dontDestroyOnLoad() the overlay would go with the current scene as soon as
        // openLogo() loads the next one.
        engine::instantiate(captionsTemplate).dontDestroyOnLoad();
    }
}

// The state only picks the message. Every case goes on to openLogo(), so neither a newer version
// on the server nor a failed check holds up the start.
void GlobalInit::versionCheckDone(VersionCheckState state) {
    switch (state) {
        case VersionCheckState::OK:
            engine::Console::log("Client has right version.");
            break;
        case VersionCheckState::NEWER_ON_SERVER:
            engine::Console::log("Server has newer version!");
            break;
        default:
            engine::Console::log("Version check failed, move on!");
            break;
    }
    openLogo();
}

void GlobalInit::openLogo() {
    // The movie is configured before the scene change, so that the configuration is in place when
    // the scene comes up.
    Video::MovieConfig::Create(kLogoMovie, "Interface", "Interface", false, false, false, false,
                               false, Video::MovieType::FORCED_TEMP_FILE, true);
    Navigation::Navigator::getInstance().LoadLevel("VideoPlayer");
}

}  // namespace VeskUtils::Interface
