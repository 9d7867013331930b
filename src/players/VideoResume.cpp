/*
 * Follows a lesson's playback and keeps its position in the settings. Once the video is ready,
 * holdsStart() either lets the lesson run or pauses it and shows the question, whose buttons, or
 * Enter, lead through answer() to a seek and a resumed player. From then on update() samples the
 * clock and passes it to remember() at intervals, and onDestroy() hands over the last sample. The
 * question's active flag and answered_ together tell which stage the lesson is in.
 */
#include "src/players/VideoResume.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "src/data/ISettings.h"
#include "src/data/LessonResumeSwitch.h"
#include "src/data/SettingsFactory.h"
#include "src/input/KeyboardFocus.h"
#include "src/navigation/Navigator.h"
#include "src/players/FullscreenPlayer.h"

namespace VeskUtils::Video {

using Data::SettingsFactory;

void VideoResume::describe(engine::Fields<VideoResume>& f) {
    f.field("player", &VideoResume::player)
        .field("video", &VideoResume::video)
        .field("question", &VideoResume::question)
        .field("continueButton", &VideoResume::continueButton)
        .field("startOverButton", &VideoResume::startOverButton);
}

bool VideoResume::enabled() {
    return Data::LessonResumeSwitch::isOn();
}

void VideoResume::setEnabled(bool on) {
    Data::LessonResumeSwitch::set(on);
}

// Stored positions are found by this exact text, so changing the prefix would lose them.
std::string VideoResume::positionKey(const std::string& movie) {
    return "LessonPosition " + movie;
}

void VideoResume::start() {
    // Read once; a later setEnabled() does not reach a component that has already started.
    enabled_ = enabled();
    if (question) {
        question->setActive(false);
    }
    if (continueButton) {
        continueButton->onClick.add(*this, &VideoResume::continueLesson);
    }
    if (startOverButton) {
        startOverButton->onClick.add(*this, &VideoResume::startOver);
    }
}

bool VideoResume::holdsStart(const MovieConfig& movie) {
    // Only the chapters' lessons: the playlist's videos that offer no restart and continue.
    const bool lesson = movie.useActionListForNavigation && !movie.showRestartAndContinue;
    if (!enabled_ || !lesson || !video) {
        return false;
    }
    if (movie_ != movie.targetMovie) {
        movie_ = movie.targetMovie;
        answered_ = false;
        position_ = lastWritten_ = 0;
    }
    // Kept because remember() needs the length later, even from onDestroy(), without asking the
    // decoder again.
    duration_ = video->duration();
    if (answered_ || asking()) {
        return asking();
    }
    resumeAt_ = stored();
    // In a 100-second lesson a stored 5 or 95 is not offered, while 6 or 94 is. Without a question
    // object the lesson also runs from the start.
    if (resumeAt_ <= kMargin || resumeAt_ >= duration_ - kMargin || !question) {
        answered_ = true;
        return false;
    }
    // The decoder starts by itself once ready; the lesson waits for the answer.
    if (player) {
        player->Pause();
    } else {
        video->pause();
    }
    question->setActive(true);
    return true;
}

bool VideoResume::asking() const {
    return question && question->activeSelf();
}

void VideoResume::update() {
    if (asking()) {
        // Enter continues, unless the focus ring is on an answer and Enter clicks that one.
        const auto* focus = Events::KeyboardFocus::current();
        if (engine::Input::getKeyDown(engine::KeyCode::Return) && !(focus && focus->hasFocus())) {
            continueLesson();
        }
        return;
    }
    // Once the child has left, the video plays on behind the loading screen: that is not seen.
    if (movie_.empty() || !video || !video->isPlaying() ||
        Interface::Navigation::Navigator::getInstance().isLoading()) {
        return;
    }
    position_ = video->currentTime();
    // After a write at 20 the next comes at 25, but a jump back to 12 is written at once.
    if (position_ < lastWritten_ || position_ - lastWritten_ >= kMargin) {
        remember(position_);
    }
}

void VideoResume::onDestroy() {
    // Leaving with the question still open must not write: position_ is 0 then and would erase the
    // stored place.
    if (!movie_.empty() && answered_) {
        remember(position_);
    }
}

void VideoResume::continueLesson() {
    answer(resumeAt_);
}

void VideoResume::startOver() {
    answer(0);
}

void VideoResume::answer(double from) {
    if (!asking()) {
        return;
    }
    // Hiding the question makes asking() false, so a second click or key press returns above.
    question->setActive(false);
    answered_ = true;
    position_ = lastWritten_ = from;
    video->seek(from);
    if (player) {
        player->Play();
    }
}

void VideoResume::remember(double position) {
    lastWritten_ = position;
    Data::ISettings* settings = SettingsFactory::Settings();
    if (!settings) {
        return;
    }
    // Zero is written only over an earlier position, so a first visit left after 3 seconds adds no
    // entry.
    const bool keep = position > kMargin && position < duration_ - kMargin;
    // A lesson seen to its end, or barely begun, starts from the beginning next time.
    if (keep || stored() != 0) {
        settings->SetCustom(positionKey(movie_), keep ? static_cast<float>(position) : 0.0f);
    }
}

// A missing settings object or key gives 0, which holdsStart() takes as nothing to resume.
float VideoResume::stored() const {
    Data::ISettings* settings = SettingsFactory::Settings();
    float at = 0;
    if (settings && settings->HasCustom(positionKey(movie_))) {
        settings->GetCustom(positionKey(movie_), at);
    }
    return at;
}

}  // namespace VeskUtils::Video
