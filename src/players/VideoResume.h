#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/video/VideoPlayer.h"
#include "src/data/LessonResumeSwitch.h"
#include "src/navigation/MovieConfig.h"

namespace VeskUtils::Video {

class FullscreenPlayer;

// Remembers where a child left a lesson video, per video in the settings (written every few
// seconds while it plays, so a crash loses little), and when the lesson opens again asks whether
// to continue there or start over. Only a position past the first and before the last few
// seconds counts. Off by its setting, the player is left exactly as it is.
class VideoResume final : public engine::Component {
public:
    static constexpr const char* kSettingName = Data::LessonResumeSwitch::kSettingName;
    // Positions closer than this to either end are not kept; also how often one is written.
    static constexpr double kMargin = 5;

    static void describe(engine::Fields<VideoResume>& f);

    static bool enabled();
    static void setEnabled(bool on);
    // The settings key of a video's position.
    static std::string positionKey(const std::string& movie);

    // Asked by the player once its video is ready: true when it holds the start back to ask.
    bool holdsStart(const MovieConfig& movie);
    bool asking() const;

    // Set in the scene: the player and its decoder, the question and its two answers.
    engine::Ref<FullscreenPlayer> player;
    engine::Ref<engine::VideoPlayer> video;
    engine::Ref<engine::SceneObject> question;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Button> startOverButton;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void continueLesson();
    void startOver();
    void answer(double from);
    void remember(double position);
    float stored() const;

    bool enabled_ = false;
    // The lesson being followed, by its streaming-assets name; empty for other videos.
    std::string movie_;
    bool answered_ = false;
    float resumeAt_ = 0;
    double position_ = 0;
    double lastWritten_ = 0;
    double duration_ = 0;
};

}  // namespace VeskUtils::Video
