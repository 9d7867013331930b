/*
 * Plays one configured movie full screen and hands control to a navigator when it ends, is skipped
 * or fails. GetConfig() consumes a MovieConfig, LoadVideo() starts a routine that opens the file,
 * and the decoder's events lead to takeDecoder(), which fills the picture and seek bar and starts
 * playback. mediaPlayer is empty until then and again after unload(), so it marks whether there is
 * a movie to control. A config created later replaces the movie on the same screen. canClick and
 * leaving() keep a second click from starting another navigation.
 */
#include "src/players/FullscreenPlayer.h"

#include "engine/core/AssetFailures.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Paths.h"
#include "engine/ui/UiEventSystem.h"
#include "src/data/IOUtility.h"
#include "src/data/SaveDataManager.h"
#include "src/data/SettingsFactory.h"
#include "src/input/MouseEventSystem.h"
#include "src/logging/VESKLogger.h"
#include "src/navigation/NavigationEventSystem.h"
#include "src/navigation/Navigator.h"
#include "src/players/DefaultVideoPlayerNavigator.h"

namespace VeskUtils::Video {

namespace {

using Common::Logging::VESKLogger;
using Data::IOUtility;
using Data::SettingsFactory;
using Interface::Events::NavigationEventSystem;
using Interface::Navigation::Navigator;
using Interface::Navigation::SceneInitMonitor;

// A video that ends this much before the length its file declares was cut short.
constexpr double kTruncationMargin = 0.5;

void show(const engine::Ref<engine::SceneObject>& control, bool visible) {
    if (control) {
        control->setActive(visible);
    }
}

template <class T>
void show(const engine::Ref<T>& control, bool visible) {
    if (control) {
        control->sceneObject().setActive(visible);
    }
}

void deleteTempVideos() {
    try {
        IOUtility::CleanTempFiles(true);
    } catch (const std::exception&) {
        // A file still held elsewhere is left for the next clean-up.
    }
}

}  // namespace

void FullscreenPlayer::describe(engine::Fields<FullscreenPlayer>& f) {
    f.field("buttonFrame", &FullscreenPlayer::buttonFrame)
        .field("playButton", &FullscreenPlayer::playButton)
        .field("pauseButton", &FullscreenPlayer::pauseButton)
        .field("stopButton", &FullscreenPlayer::stopButton)
        .field("backButton", &FullscreenPlayer::backButton)
        .field("skipButton", &FullscreenPlayer::skipButton)
        .field("volumeSlider", &FullscreenPlayer::volumeSlider)
        .field("seekBar", &FullscreenPlayer::seekBar)
        .field("continueButton", &FullscreenPlayer::continueButton)
        .field("restartButton", &FullscreenPlayer::restartButton)
        .field("display", &FullscreenPlayer::display)
        .field("navigator", &FullscreenPlayer::navigator)
        .field("SceneInitMonitor", &FullscreenPlayer::sceneInitMonitor)
        .field("resume", &FullscreenPlayer::resume);
}

void FullscreenPlayer::start() {
    UsesTempFiles = true;
    if (!sceneInitMonitor) {
        sceneInitMonitor = SceneInitMonitor::Instance();
    }
    if (!sceneInitMonitor) {
        sceneInitMonitor = &sceneObject().getOrAddComponent<SceneInitMonitor>();
    }
    sceneInitMonitor->SetTimeout(kSceneInitTimeout);
    sceneInitMonitor->TimedOut.add(*this, &FullscreenPlayer::SceneInitTimeout);
    // Must run before bindControls(), which reads the settings that test mode may install, and
    // before GetConfig(), which takes the movie it creates.
    if (isDebug) {
        startTestMode();
    }
    // GetConfig() uses the navigator without a check, so one has to exist by then. A navigator
    // component on this object is preferred to a new default one.
    if (!navigator) {
        auto* own = getComponent<VideoPlayerNavigator>();
        SetNavigator(own ? *own : sceneObject().addComponent<DefaultVideoPlayerNavigator>());
    }
    bindControls();
    // Without a navigation in progress, none will complete: the scene is already there.
    sceneLoadFinished = !Navigator::getInstance().isLoading();
    GetConfig();
    // Subscribed after the first GetConfig(), so the test movie from startTestMode() is taken
    // there and not through this event beforehand; a second GetConfig() would find nothing and go
    // to the main menu.
    MovieConfig::Created.add(*this, &FullscreenPlayer::onConfigCreated);
}

void FullscreenPlayer::startTestMode() {
    if (!SettingsFactory::Settings()) {
        SettingsFactory::SetSettingsReference(&Data::SaveDataManager::getInstance());
    }
    MovieConfig::Create("cap1part2.mp4", kMainMenu, kMainMenu, true, true, true, true, false,
                        MovieType::NORMAL, false);
}

void FullscreenPlayer::bindControls() {
    settings = SettingsFactory::Settings();
    video = &sceneObject().getOrAddComponent<engine::VideoPlayer>();
    if (volumeSlider) {
        volumeSlider->setValueWithoutNotify(movieVolume());
        volumeSlider->onValueChanged.add(*this, &FullscreenPlayer::movieVolumeChange);
    }
    onClick(playButton, &FullscreenPlayer::Play);
    onClick(pauseButton, &FullscreenPlayer::Pause);
    onClick(stopButton, &FullscreenPlayer::Stop);
    onClick(continueButton, &FullscreenPlayer::onContinue);
    onClick(restartButton, &FullscreenPlayer::onRestart);
    onMouseClick(backButton, &FullscreenPlayer::handleBack);
    onMouseClick(skipButton, &FullscreenPlayer::handleSkip);
    video->events.add(*this, &FullscreenPlayer::onVideoEvent);
    NavigationEventSystem::getInstance().NavigationCompleteEvent.add(
        *this, &FullscreenPlayer::doNavComplete);
}

void FullscreenPlayer::onClick(const engine::Ref<engine::Button>& button,
                               void (FullscreenPlayer::*action)()) {
    if (button) {
        button->onClick.add(*this, action);
    }
}

void FullscreenPlayer::onMouseClick(
    const engine::Ref<engine::SceneObject>& control,
    void (FullscreenPlayer::*handler)(engine::Ref<engine::SceneObject>, Events::MouseEventType)) {
    if (control) {
        control->getOrAddComponent<Events::MouseEventSystem>().MouseEvent.add(*this, handler);
    }
}

// Gives the navigator its own copy of the current config, or clears it, so that it does not follow
// the targets of an earlier movie.
void FullscreenPlayer::SetNavigator(VideoPlayerNavigator& newNavigator) {
    navigator = &newNavigator;
    if (config) {
        navigator->config = *config;
    } else {
        navigator->config.reset();
    }
}

void FullscreenPlayer::GetConfig() {
    config = MovieConfig::Consume();
    SetNavigator(*navigator);
    canClick = true;
    if (!config) {
        returnToMainMenu();
        VESKLogger::LogError(std::string(
            "No MovieConfig was found, it was either already consumed, or never created!"));
        return;
    }
    // Loading comes first because it drops the previous decoder, whose play state
    // SetControlUIVisibility() would otherwise show.
    LoadVideo(*config);
    SetControlUIVisibility(config->showControlUI);
    showControlsFor(*config);
}

void FullscreenPlayer::showControlsFor(const MovieConfig& movie) {
    const bool choice = movie.showRestartAndContinue;
    show(backButton, !choice && !movie.hideBackButton);
    show(skipButton, !choice && movie.skipable);
    show(continueButton, choice);
    show(restartButton, choice);
}

void FullscreenPlayer::LoadVideo(const MovieConfig& movie) {
    canClick = true;
    unload();
    opening_ =
        startRoutine(openVideo(movie.targetMovie, movie.type == MovieType::FORCED_TEMP_FILE));
}

engine::Routine FullscreenPlayer::openVideo(std::string movie, bool forceTempFile) {
    movie_ = movie;
    const bool extract =
        forceTempFile ||
        (UsesTempFiles && playbackMode() == MobileVideoPlaybackMode::FROM_FILE_SYSTEM);
    // A temporary copy is made when the movie demands one, or when the settings ask for playback
    // from the file system. If copying fails, the code below falls back to the packaged file.
    if (extract) {
        auto result = std::make_shared<Data::StreamingAssetsLoadResult>();
        co_yield IOUtility::GetRawFileFromStreamingAsset(movie, result);
        if (result->Success) {
            video->open(engine::VideoLocation::AbsolutePath, result->FileName, true);
            markSceneReady();
            co_return;
        }
        VESKLogger::LogError(std::string("Failed to load video from streaming assets!"));
    }
    markSceneReady();
    video->open(engine::VideoLocation::RelativeToStreamingAssets, movie, true);
}

// Undoes openVideo() and takeDecoder(); used before a new movie and by Stop(). The order matters:
// an opening still running would open its file after the close, and the video is closed before its
// temporary file is deleted.
void FullscreenPlayer::unload() {
    if (opening_) {
        stopRoutine(opening_);
    }
    if (video) {
        video->close();
    }
    mediaPlayer.reset();
    seeking = false;
    if (UsesTempFiles && playbackMode() == MobileVideoPlaybackMode::FROM_FILE_SYSTEM) {
        deleteTempVideos();
    }
    if (display) {
        // The display is given a plain pointer to the sprite, so it is cleared before picture_
        // lets the sprite go.
        display->setSprite(nullptr);
        display->setColor({0, 0, 0, 1});
    }
    picture_.reset();
    if (seekBar) {
        seekBar->setRange(0, 0);
        seekBar->setValueWithoutNotify(0);
    }
}

// Makes the opened video controllable. ReadyToPlay and FirstFrameReady both lead here, so it has
// to bear running twice; a texture still missing the first time is picked up the second.
void FullscreenPlayer::takeDecoder() {
    mediaPlayer = video;
    if (seekBar) {
        seekBar->setRange(0, static_cast<float>(video->duration()));
    }
    video->setVolume(movieVolume());
    if (display) {
        if (engine::Texture* texture = video->texture().get()) {
            picture_ = engine::Sprite::create(*texture);
            display->setSprite(picture_.get());
        }
        display->setColor({1, 1, 1, 1});
    }
    // When the resume component holds the start of this movie, the video stays ready but is not
    // started here.
    if (!resume || !config || !resume->holdsStart(*config)) {
        Play();
    }
}

void FullscreenPlayer::onVideoEvent(engine::VideoPlayer&, engine::VideoEventType type,
                                    engine::VideoErrorCode code) {
    switch (type) {
        case engine::VideoEventType::ReadyToPlay:
        case engine::VideoEventType::FirstFrameReady:
            takeDecoder();
            break;
        case engine::VideoEventType::FinishedPlaying:
            // With a length of 10 seconds, an end at 9.4 is reported (9.9 is below 10) and one at
            // 9.6 is not. The report does not stop the normal ending below.
            if (video->currentTime() + kTruncationMargin < video->duration()) {
                engine::AssetFailures::report(engine::Paths::streamingAssets() / movie_,
                                              "it ends before its declared length");
            }
            // Ended while the player is already being left: that navigation stands.
            if (!leaving()) {
                videoDone();
            }
            break;
        case engine::VideoEventType::Error:
            // Played from a temporary copy maybe: the packaged file is the one to name.
            engine::AssetFailures::report(engine::Paths::streamingAssets() / movie_,
                                          "it cannot be played");
            returnToMainMenu();
            VESKLogger::LogError(std::string("Error playing video:") + engine::enumName(code));
            break;
        case engine::VideoEventType::Started:
            break;
    }
}

void FullscreenPlayer::videoDone() {
    markSceneReady();
    navigator->videoDone();
}

// Treats a scene that did not get ready in time as a finished movie, so the user is moved on
// instead of left waiting.
void FullscreenPlayer::SceneInitTimeout() {
    VESKLogger::LogError(std::string("SceneInitMonitor timed out!"));
    // The loading screen fades out over the player at this moment.
    startRoutine(whenNavigatorIdle([this] { navigator->videoDone(); }));
}

void FullscreenPlayer::returnToMainMenu() {
    // The loading screen that brought the player must go before the main menu can be asked for.
    markSceneReady();
    startRoutine(whenNavigatorIdle([this] { navigator->loadScene(kMainMenu); }));
}

// Checks again after each yield and runs the exit as soon as the navigator is idle, at once if it
// already is. The function is taken by value so that it lives in the routine across the yields.
engine::Routine FullscreenPlayer::whenNavigatorIdle(std::function<void()> exit) {
    while (Navigator::getInstance().isLoading()) {
        co_yield nullptr;
    }
    exit();
}

void FullscreenPlayer::markSceneReady() {
    if (sceneInitMonitor) {
        sceneInitMonitor->InitDone();
    }
}

void FullscreenPlayer::onConfigCreated() {
    GetConfig();
}

void FullscreenPlayer::doNavComplete(const Interface::Events::NavigationEventParams&) {
    sceneLoadFinished = true;
}

void FullscreenPlayer::Play() {
    if (!mediaPlayer) {
        // After Stop() the config is still held, so pressing play opens the movie anew;
        // takeDecoder() then calls Play() again with a decoder in place.
        if (config) {
            LoadVideo(*config);
        }
        return;
    }
    mediaPlayer->play();
    showPlayState(true);
}

void FullscreenPlayer::Pause() {
    if (!mediaPlayer) {
        return;
    }
    mediaPlayer->pause();
    showPlayState(false);
}

void FullscreenPlayer::Stop() {
    if (!mediaPlayer) {
        return;
    }
    mediaPlayer->stop();
    unload();
    showPlayState(false);
}

void FullscreenPlayer::showPlayState(bool playing) {
    // Skipped while the button frame is hidden; SetControlUIVisibility() catches up from the
    // decoder when the frame is shown.
    if (controlUIShown()) {
        show(pauseButton, playing);
        show(playButton, !playing);
    }
}

bool FullscreenPlayer::controlUIShown() const {
    return buttonFrame && buttonFrame->sceneObject().activeSelf();
}

void FullscreenPlayer::SetControlUIVisibility(bool state) {
    show(buttonFrame, state);
    if (state && mediaPlayer) {
        showPlayState(mediaPlayer->isPlaying());
    }
}

void FullscreenPlayer::movieVolumeChange(float value) {
    if (settings) {
        settings->setMovieVolume(value);
    }
    if (mediaPlayer) {
        mediaPlayer->setVolume(value);
    }
}

float FullscreenPlayer::movieVolume() const {
    return settings ? settings->MovieVolume() : 1.0f;
}

MobileVideoPlaybackMode FullscreenPlayer::playbackMode() const {
    return settings ? static_cast<MobileVideoPlaybackMode>(settings->MobileVideoPlaybackMode())
                    : MobileVideoPlaybackMode::FROM_STREAMING_ASSETS;
}

// Both are asked because a navigator may load a scene directly, without going through Navigator
// and its loading screen.
bool FullscreenPlayer::leaving() const {
    return Navigator::getInstance().isLoading() || engine::Runtime::current().scenes().loading();
}

// Grants one navigation per loaded movie: the first caller gets true and uses up canClick, and
// LoadVideo() or GetConfig() sets it again. Because asking has this effect, call it last in a
// condition and act on a true result.
bool FullscreenPlayer::takesNavigation() {
    if (!canClick || leaving()) {
        return false;
    }
    canClick = false;
    return true;
}

void FullscreenPlayer::handleBack(engine::Ref<engine::SceneObject>, Events::MouseEventType type) {
    // The type is tested first, so a mouse event other than a click does not use up the one
    // navigation.
    if (type == Events::MouseEventType::CLICK && takesNavigation()) {
        navigator->goBack();
    }
}

void FullscreenPlayer::handleSkip(engine::Ref<engine::SceneObject>, Events::MouseEventType type) {
    if (type == Events::MouseEventType::CLICK && takesNavigation()) {
        navigator->doSkip();
    }
}

void FullscreenPlayer::onContinue() {
    if (takesNavigation()) {
        navigator->doContinue();
    }
}

void FullscreenPlayer::onRestart() {
    if (takesNavigation()) {
        navigator->doRestart();
    }
}

void FullscreenPlayer::update() {
    if (!mediaPlayer) {
        return;
    }
    followSkipKeys();
    // Asked again because a skip can lead to a new config, whose loading empties mediaPlayer
    // within the same frame.
    if (mediaPlayer) {
        followSeekBar();
    }
}

void FullscreenPlayer::followSkipKeys() {
    if (!config || !config->skipable || !sceneLoadFinished || leaving() ||
        (resume && resume->asking())) {
        return;
    }
    using engine::Input;
    using engine::KeyCode;
    // Return needs canClick, but Escape works without it; leaving() above stops both once a scene
    // change has begun.
    if (Input::getKeyDown(KeyCode::Escape) || (Input::getKeyDown(KeyCode::Return) && canClick)) {
        canClick = false;
        videoDone();
    }
}

void FullscreenPlayer::followSeekBar() {
    if (!seekBar) {
        return;
    }
    // The press is looked at first: the bar has already taken the pointer's value this frame.
    if (engine::Input::getMouseButtonDown(0) &&
        engine::UiEventSystem::current().selected() == &seekBar->sceneObject()) {
        seeking = true;
        // The bar's range starts at 0, so -1 matches no value and the first pass below is sure to
        // seek.
        lastSeek_ = -1;
        VESKLogger::Log(std::string("should start seeking!"));
    }
    if (seeking) {
        if (mediaPlayer->isPlaying()) {
            // The decoder is paused directly, not through Pause(), so the buttons do not switch to
            // the paused state during a drag.
            mediaPlayer->pause();
        }
        // Seeks when the value moves: a bar read as 12, 12 and then 15 causes two seeks, not
        // three.
        if (seekBar->value() != lastSeek_) {
            lastSeek_ = seekBar->value();
            mediaPlayer->seek(lastSeek_);
        }
    } else {
        seekBar->setValueWithoutNotify(static_cast<float>(mediaPlayer->currentTime()));
    }
    if (seeking && engine::Input::getMouseButtonUp(0)) {
        seeking = false;
        VESKLogger::Log(std::string("should stop seeking!"));
        Play();
    }
}

void FullscreenPlayer::onDestroy() {
    // The event is static and outlives the player, so it must not keep a handler for one that is
    // gone.
    MovieConfig::Created.remove(*this, &FullscreenPlayer::onConfigCreated);
    // No playback mode is asked here: a movie that forces a temporary copy makes one in any mode,
    // while unload() cleans up in file-system mode alone.
    deleteTempVideos();
}

}  // namespace VeskUtils::Video
