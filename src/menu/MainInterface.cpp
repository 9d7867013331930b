/*
 * Runs the main menu: it may send the player to the intro video first, and otherwise connects the
 * buttons to their overlays. Overlays opened through show replace one another, with activeCanvas_
 * naming the current one, and closing one starts a short routine that clears it and turns mouse
 * capture back on. Changes in the stored volumes are passed on to the sound layers for as long as
 * the menu lives.
 */
#include "src/menu/MainInterface.h"

#include "engine/platform/Application.h"
#include "engine/scene/FieldCodec.h"
#include "src/config/ProductConfig.h"
#include "src/data/SettingsFactory.h"
#include "src/input/ControlHandler.h"
#include "src/input/MouseEventProccessor.h"
#include "src/logging/VESKLogger.h"
#include "src/magazine/CapButton.h"
#include "src/navigation/ActionList.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "src/players/VideoDownloader.h"
#include "src/sound/SoundLayer.h"
#include "src/sound/SoundManager.h"
#include "src/ui/LanguageProvider.h"
#include "src/ui/ParentalGate.h"
#include "src/ui/VersionDisplayUtility.h"

namespace VeskUtils::Interface {

using Common::Logging::VESKLogger;
using Data::SettingsType;
using Events::NavigationEventParams;
using InterfacePlayList::ActionList;
using Navigation::Navigator;
using VeskUtils::Events::MouseEventType;

namespace {

void setLayerVolume(const char* layer, float volume) {
    // A layer that doesn't exist is skipped, so a volume change is harmless in a scene without it.
    if (const auto found = Sound::SoundManager::getInstance()->getLayerByName(layer)) {
        found->setVolume(volume);
    }
}

}  // namespace

void MainInterface::describe(engine::Fields<MainInterface>& fields) {
    // The method names are what scene files bind to, and they lead to the one-argument wrappers:
    // "cuprinsClicked" reaches cuprinsButtonClicked, not the handler of that name. Renaming a
    // string breaks the scenes that use it.
    fields.field("hasIntro", &MainInterface::hasIntro)
        .field("cuprinsButton", &MainInterface::cuprinsButton)
        .field("settingsButton", &MainInterface::settingsButton)
        .field("settingsCanvas", &MainInterface::settingsCanvas)
        .field("messageBox", &MainInterface::messageBox)
        .field("cuprinsCanvas", &MainInterface::cuprinsCanvas)
        .field("versionIndicator", &MainInterface::versionIndicator)
        .field("introIsOffline", &MainInterface::introIsOffline)
        .method("doAutoPlay", &MainInterface::autoPlayClicked)
        .method("cuprinsClicked", &MainInterface::cuprinsButtonClicked)
        .method("settingsButtonClick", &MainInterface::settingsButtonClicked);
}

void MainInterface::awake() {
    // CapButton reads a static flag, so the scene's own setting is copied there on waking, before
    // start runs.
    CapButton::isIntroOffline = introIsOffline;
    settings = Data::SettingsFactory::Settings();
    // No chapter is chosen in the menu. Until one is, doAutoPlay finds none and only warns.
    ActionList::currentChapterIndex = -1;
    if (const auto product = ProductConfig::getInstance(); product && product->showVersionText) {
        UI::VersionDisplayUtility::ShowAppVersion();
    }
    if (settings) {
        // The settings are held by plain pointer and tested for null here; onDestroy removes this
        // same subscription.
        settings->SettingsChanged.add(*this, &MainInterface::settingsChange);
    }
}

void MainInterface::onDestroy() {
    // The pointer is followed only if the factory still hands out the same object. If the settings
    // have been replaced since awake, the old pointer is left alone.
    if (settings && Data::SettingsFactory::Settings() == settings) {
        settings->SettingsChanged.remove(*this, &MainInterface::settingsChange);
    }
}

void MainInterface::start() {
    // The result is dropped; the call is there to obtain the navigator before anything below
    // relies on it.
    Navigator::getInstance();
    if (versionIndicator) {
        VESKLogger::LogWarning(
            std::string("Version indicator is deprecated, please remove it from the scene."));
        versionIndicator->setActive(false);
    }
    // Without settings there is no record of a played intro, so the menu opens directly and
    // doesn't risk showing the video at each visit.
    if (hasIntro && settings && !settings->playedIntro()) {
        openIntro();
        // The menu's controls stay unconnected in this pass, since the intro is about to take
        // over.
        return;
    }
    if (settingsButton && settingsCanvas) {
        // The handler is attached only when there is both a button to press and a canvas to open.
        VeskUtils::Events::attachControlHandler(*settingsButton, *this,
                                                [this](auto target, MouseEventType type) {
                                                    settingsButtonClick(std::move(target), type);
                                                });
        settingsCanvas->ElementClosed.add(*this, &MainInterface::uiElementClosed);
    }
    if (cuprinsCanvas) {
        // Connected even without cuprinsButton, because a scene can also open this canvas through
        // the bound "cuprinsClicked" method.
        cuprinsCanvas->ElementClosed.add(*this, &MainInterface::uiElementClosed);
    }
    if (cuprinsButton) {
        VeskUtils::Events::attachControlHandler(
            *cuprinsButton, *this,
            [this](auto target, MouseEventType type) { cuprinsClicked(std::move(target), type); });
    }
}

void MainInterface::openIntro() {
    // A busy navigator postpones the whole method to a routine that calls it again, so neither the
    // movie configuration nor the played mark is set too early.
    if (Navigator::getInstance().isLoading()) {
        startRoutine(openIntroWhenIdle());
        return;
    }
    // Packaged playback needs both a mobile platform and introIsOffline; on a desktop the flag
    // makes no difference.
    const bool packaged = engine::Application::isMobilePlatform() && introIsOffline;
    // The configuration has to exist before the event below, which names the movie only as
    // "intro".
    Video::MovieConfig::Create(
        "intro.mp4", "Interface", "Interface", true, true, false, false, false,
        packaged ? Video::MovieType::STREAMING_ASSETS : Video::MovieType::NORMAL, false);
    if (settings) {
        // Marked before the video starts, so an intro that is broken off still counts as played.
        settings->setPlayedIntro(true);
    }
    Navigator::getInstance();
    Events::NavigationEventSystem::getInstance().dispatchNavivigationStartEvent(
        NavigationEventParams(NavigationEventParams::EventType::START,
                              Events::NavigationTargetType::MOVIE, "intro"));
}

engine::Routine MainInterface::openIntroWhenIdle() {
    // Waiting comes before testing, so at least one frame passes before openIntro is tried again.
    // openIntro repeats the test itself and would start a new wait if a load had begun.
    do {
        co_yield engine::wait::endOfFrame();
    } while (Navigator::getInstance().isLoading());
    openIntro();
}

void MainInterface::doAutoPlay(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type != MouseEventType::CLICK || Navigator::getInstance().isLoading()) {
        return;
    }
    ActionList* chapter = ActionList::currentChapter();
    if (!chapter) {
        // The menu forgets the chapter when it wakes; there is nothing to play on.
        VESKLogger::LogWarning(std::string("Auto play needs a chosen chapter; none is chosen."));
        return;
    }
    // Reached only with a click, an idle navigator and a chosen chapter; other cases have returned
    // above.
    chapter->ProccessAction(false);
}

void MainInterface::autoPlayClicked(engine::Ref<engine::SceneObject> target) {
    // A UI click carries no mouse event type, so CLICK is supplied to pass the handler's filter.
    // The two wrappers below do the same.
    doAutoPlay(std::move(target), MouseEventType::CLICK);
}

void MainInterface::cuprinsButtonClicked(engine::Ref<engine::SceneObject> target) {
    cuprinsClicked(std::move(target), MouseEventType::CLICK);
}

void MainInterface::settingsButtonClicked(engine::Ref<engine::SceneObject> target) {
    settingsButtonClick(std::move(target), MouseEventType::CLICK);
}

void MainInterface::cuprinsClicked(engine::Ref<engine::SceneObject>, MouseEventType type) {
    // Unlike the settings, the table of contents opens at once, with no parental gate.
    if (type == MouseEventType::CLICK && cuprinsCanvas) {
        show(*cuprinsCanvas);
    }
}

void MainInterface::settingsButtonClick(engine::Ref<engine::SceneObject>, MouseEventType type) {
    if (type != MouseEventType::CLICK || !settingsCanvas) {
        return;
    }
    // The settings are the grown-ups'.
    UI::ParentalGate::RunAfterGate([menu = engine::Ref<MainInterface>(this)] {
        // The gate may finish long after the click, so both the menu and its canvas are tested
        // again when the callback runs.
        if (menu && menu->settingsCanvas) {
            menu->show(*menu->settingsCanvas);
        }
    });
}

void MainInterface::show(UI::InterfaceCanvasElement& canvas) {
    if (activeCanvas_) {
        // The earlier overlay is hidden before the new one is recorded, which keeps one overlay on
        // screen. This also runs when the same canvas is shown twice: it is switched off, then
        // activated again.
        activeCanvas_->sceneObject().setActive(false);
    }
    activeCanvas_ = &canvas;
    canvas.Activate();
}

void MainInterface::settingsChange(SettingsType type) {
    // settings isn't tested here because the subscription is made only when it is non-null; a
    // direct caller must keep to that.
    switch (type) {
        case SettingsType::BACKGROUND_VOLUME:
            setLayerVolume(Sound::SoundManager::BACKGROUND, settings->backgroundVolume());
            break;
        case SettingsType::SFX_VOLUME:
            setLayerVolume(Sound::SoundManager::SFX, settings->sfxVolume());
            break;
        case SettingsType::VOICE_VOLUME:
            setLayerVolume(Sound::SoundManager::VOICE, settings->voiceVolume());
            break;
        // Settings other than the three volumes need no action from the sound layers.
        default:
            break;
    }
}

void MainInterface::uiElementClosed(UI::InterfaceCanvasElement&) {
    // The clean-up is left to a routine, so the canvas that is reporting its close can finish
    // first.
    startRoutine(afterClose());
}

engine::Routine MainInterface::afterClose() {
    // Two frame ends pass before the steps below, so the rest of the closing frame still finds
    // activeCanvas_ as it was.
    co_yield engine::wait::endOfFrame();
    co_yield engine::wait::endOfFrame();
    VeskUtils::Events::MouseEventProccessor::Instance().setCaptureEvents(true);
    // Cleared before the video check, which may put the message box in its place.
    activeCanvas_.reset();
    // The message needs both an unrun check and offline storage switched on; the null test on
    // settings must stay ahead of the call through it.
    if (Android::VideoDownloader::VideoState == Android::VideoDownloader::State::CEHCK_NOT_RUN &&
        settings && settings->OfflineVideoStorage()) {
        showVideoCheckMessage();
    }
}

void MainInterface::showVideoCheckMessage() {
    if (!messageBox) {
        return;
    }
    // Set directly and not through show, because the box takes its type and text when activated.
    // Its one caller has just cleared activeCanvas_, so there is no overlay to hide.
    activeCanvas_ = messageBox;
    messageBox->Activate(UI::MessageBoxType::OK,
                         LanguageProvider::currentLanguage().getText("VIDEO_CEHCK_NOT_RUN"), 0);
    messageBox->MessageBoxButtonPressed.add([this, box = messageBox](UI::MessageBoxButton) {
        // Only the box's own entry is cleared: if another overlay has become active by now, it
        // stays recorded.
        if (activeCanvas_ == box.get()) {
            activeCanvas_.reset();
        }
    });
}

}  // namespace VeskUtils::Interface
