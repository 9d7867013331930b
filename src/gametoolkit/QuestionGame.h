#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "src/gametoolkit/CustomMainGameScript.h"
#include "src/input/MouseEventSystem.h"
#include "src/navigation/FadeScreen.h"
#include "src/sound/SoundClip.h"

namespace VeskUtils::GameUtil {

// The common life of a game of questions, so that a game holds only its own rules: it lays out
// each question and says which answers are good; this base plays the sounds and effects, counts
// the good answers once their effect is done, covers level changes with a fade and ends the game
// with its celebration and the outro.
class QuestionGame : public CustomMainGameScript {
public:
    static void describe(engine::Fields<QuestionGame>& f);

    engine::AudioClip goodSound;
    engine::AudioClip badSound;
    engine::AudioClip endSound;
    engine::Template goodEffect;
    engine::Template endEffect;
    // Good answers that finish a question (clicking goes on between them), a level, and the
    // number of levels.
    int answersPerQuestion = 1;
    int answersPerLevel = 3;
    int levels = 1;
    // The console lines of a good and a bad answer.
    std::string goodText = "Good click!";
    std::string badText = "Bad click!";

    // Answers are taken only while this is on.
    bool canClick = false;
    int level() const noexcept { return level_; }
    int goodAnswers() const noexcept { return goodAnswers_; }

protected:
    void start() final;
    // Once, before the first level: the game's randomizers and start positions (and its number
    // of levels and answers, when its pieces say them).
    virtual void prepare() {}
    // Before the first question of each level (0 first), while the fade covers the screen.
    virtual void layoutLevel(int /*level*/) {}
    // Lays out the next question; the game calls questionReady() once its pieces are in.
    virtual void ask() = 0;

    // Clicking starts, once no fade covers the screen.
    void questionReady();
    // A piece the child answers with: a click on it calls the handler; while the game takes no
    // clicks it is out of the keyboard's focus ring, so keys never wait on a piece that does
    // nothing.
    void addAnswer(engine::SceneObject& piece, std::function<void(engine::SceneObject&)> onClick);
    // Clicking stops; the good effect plays where the answer is and the answer counts when the
    // effect is done.
    void goodAnswer(engine::Vector3 at);
    // The same in steps, for a game that shows its own move between them: clicking stops and
    // the answer is logged; the good sound; an effect after which the answer counts.
    void acceptAnswer();
    void playGoodSound();
    void countWhenDone(const engine::Template& effect, engine::Vector3 at);
    // Clicking stays as it is; the game shows its own reaction.
    void badAnswer();

private:
    void play(const std::shared_ptr<Sound::SoundClip>& clip);
    engine::Routine keepAnswersInStep();
    void counted();
    void nextLevel();
    void celebrate();

    std::shared_ptr<Sound::SoundClip> good_;
    std::shared_ptr<Sound::SoundClip> bad_;
    std::shared_ptr<Sound::SoundClip> end_;
    engine::Ref<Visual::FadeScreen::FadeScreen> fade_;
    std::vector<engine::Ref<Events::MouseEventSystem>> answers_;
    int level_ = 0;
    int goodAnswers_ = 0;
    bool ready_ = false;
};

}  // namespace VeskUtils::GameUtil
