#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/ISettings.h"
#include "src/data/MobileVideoPlaybackMode.h"
#include "src/input/MouseEventType.h"
#include "src/navigation/MovieConfig.h"
#include "src/navigation/NavigationEventParams.h"
#include "src/navigation/SceneInitMonitor.h"
#include "src/players/VideoPlayerNavigator.h"
#include "src/players/VideoResume.h"

namespace VeskUtils::Video {

// The one player of every video of the application. When its scene starts it takes the pending
// movie configuration, opens the packaged video (through a temporary file when asked), shows it
// full screen with an optional control bar, and hands over to its navigator when the video
// ends, is skipped, or the user goes back, restarts or continues.
class FullscreenPlayer final : public engine::Component {
public:
    static constexpr const char* kMainMenu = "Interface";
    static constexpr float kSceneInitTimeout = 10;

    static void describe(engine::Fields<FullscreenPlayer>& f);

    // Test mode: the player makes a configuration of its own, for a player scene started on its
    // own. The start-up clears it.
    static inline bool isDebug = true;

    // Takes the pending configuration and plays it.
    void GetConfig();
    void Play();
    void Pause();
    void Stop();
    void LoadVideo(const MovieConfig& movie);
    void SetControlUIVisibility(bool state);
    void SetNavigator(VideoPlayerNavigator& newNavigator);
    // The packaged video being played or opened, by its streaming-assets name; empty before one.
    const std::string& playingMovie() const noexcept { return movie_; }

    // The control bar and its controls, the picture and the navigator; set in the scene. Back and
    // skip are clickable objects (a 2-D collider; their mouse event component is added when
    // missing).
    engine::Ref<engine::Image> buttonFrame;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> stopButton;
    engine::Ref<engine::SceneObject> backButton;
    engine::Ref<engine::SceneObject> skipButton;
    engine::Ref<engine::Slider> volumeSlider;
    engine::Ref<engine::Slider> seekBar;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> restartButton;
    engine::Ref<engine::Image> display;
    engine::Ref<VideoPlayerNavigator> navigator;
    engine::Ref<Interface::Navigation::SceneInitMonitor> sceneInitMonitor;
    // Optional: asks to continue a lesson left before its end.
    engine::Ref<VideoResume> resume;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void startTestMode();
    void bindControls();
    void onClick(const engine::Ref<engine::Button>& button, void (FullscreenPlayer::*action)());
    void onMouseClick(const engine::Ref<engine::SceneObject>& control,
                      void (FullscreenPlayer::*handler)(engine::Ref<engine::SceneObject>,
                                                        Events::MouseEventType));
    void showControlsFor(const MovieConfig& movie);
    engine::Routine openVideo(std::string movie, bool forceTempFile);
    void unload();
    void takeDecoder();
    void videoDone();
    void SceneInitTimeout();
    // A player that has nothing to play goes to the main menu once the navigation that brought it
    // has finished; asked for earlier, the navigator would refuse.
    void returnToMainMenu();
    engine::Routine whenNavigatorIdle(std::function<void()> exit);
    void markSceneReady();
    void onVideoEvent(engine::VideoPlayer& player, engine::VideoEventType type,
                      engine::VideoErrorCode code);
    void onConfigCreated();
    void doNavComplete(const Interface::Events::NavigationEventParams& param);
    void movieVolumeChange(float value);
    void followSkipKeys();
    void followSeekBar();
    void handleBack(engine::Ref<engine::SceneObject> target, Events::MouseEventType type);
    void handleSkip(engine::Ref<engine::SceneObject> target, Events::MouseEventType type);
    void onContinue();
    void onRestart();
    // A navigation is already under way, so the video is being left.
    bool leaving() const;
    bool takesNavigation();
    float movieVolume() const;
    MobileVideoPlaybackMode playbackMode() const;
    bool controlUIShown() const;
    void showPlayState(bool playing);

    engine::Ref<engine::VideoPlayer> video;
    bool UsesTempFiles = false;
    std::unique_ptr<MovieConfig> config;
    // One navigation request per configuration.
    bool canClick = false;
    // The open decoder, from "ready to play" until unloaded.
    engine::Ref<engine::VideoPlayer> mediaPlayer;
    Data::ISettings* settings = nullptr;
    bool seeking = false;
    bool sceneLoadFinished = false;
    float lastSeek_ = -1;
    std::unique_ptr<engine::Sprite> picture_;
    engine::RoutineHandle opening_;
    // The packaged video being played, by its streaming-assets name.
    std::string movie_;
};

}  // namespace VeskUtils::Video
