/*
 * Runs a question game as a chain of callbacks. start loads the sounds, lets the game prepare and
 * lay out level 0, then asks; the game answers with questionReady, and the end of a good answer's
 * effect leads to counted, which picks the next step. ready_ says that the question is laid out,
 * canClick that answers are taken, and canClick also waits for the fade.
 */
#include "src/gametoolkit/QuestionGame.h"

#include "engine/core/Console.h"
#include "engine/render/SpriteRenderer.h"
#include "src/gametoolkit/ClickHandler.h"
#include "src/gametoolkit/EffectSpawner.h"
#include "src/input/KeyboardFocus.h"
#include "src/sound/SoundManager.h"

namespace VeskUtils::GameUtil {

namespace {

using Visual::FadeScreen::FadeScreen;
using Visual::FadeScreen::FadeState;

// No clip gives a null sound, which play skips, so each sound is optional.
std::shared_ptr<Sound::SoundClip> effectSound(Sound::SoundManager& sounds,
                                              const engine::AudioClip& clip) {
    return clip ? sounds.addSound(clip, Sound::SoundManager::SFX) : nullptr;
}

}  // namespace

void QuestionGame::describe(engine::Fields<QuestionGame>& f) {
    f.field("goodSound", &QuestionGame::goodSound)
        .field("badSound", &QuestionGame::badSound)
        .field("endSound", &QuestionGame::endSound)
        .field("goodEffect", &QuestionGame::goodEffect)
        .field("endEffect", &QuestionGame::endEffect)
        .field("answersPerQuestion", &QuestionGame::answersPerQuestion)
        .field("answersPerLevel", &QuestionGame::answersPerLevel)
        .field("levels", &QuestionGame::levels);
}

void QuestionGame::start() {
    Events::KeyboardFocus::ensure();
    startRoutine(keepAnswersInStep());
    // The reset comes before getInstance, so the clips are added to the manager as it stands after
    // the reset.
    Sound::SoundManager::reset();
    const auto sounds = Sound::SoundManager::getInstance();
    good_ = effectSound(*sounds, goodSound);
    bad_ = effectSound(*sounds, badSound);
    end_ = effectSound(*sounds, endSound);
    // A game may count its levels from its pieces.
    prepare();
    // This runs after prepare because prepare may change levels. A game of one level has no fade,
    // and counted then never reaches nextLevel, which uses fade_ unchecked.
    if (levels > 1) {
        FadeScreen& fade = FadeScreen::CreateFadeScreen(FadeState::INVISIBLE, "foreground9");
        fade.FadeEvent.add([self = engine::Ref<QuestionGame>(this)](FadeScreen&, FadeState state) {
            if (!self) {
                return;
            }
            if (state == FadeState::VISIBLE) {
                self->layoutLevel(self->level_);
                self->ask();
            } else if (state == FadeState::INVISIBLE) {
                // If the question is not ready when the fade ends, clicks stay off and
                // questionReady turns them on later.
                self->canClick = self->ready_;
            }
        });
        fade_ = &fade;
    }
    layoutLevel(0);
    ask();
}

void QuestionGame::play(const std::shared_ptr<Sound::SoundClip>& clip) {
    if (clip) {
        Sound::SoundManager::getInstance()->Play(clip);
    }
}

void QuestionGame::addAnswer(engine::SceneObject& piece,
                             std::function<void(engine::SceneObject&)> onClick) {
    addClickHandler(piece, *this, std::move(onClick));
    answers_.emplace_back(piece.getComponent<Events::MouseEventSystem>());
}

engine::Routine QuestionGame::keepAnswersInStep() {
    while (true) {
        for (const auto& answer : answers_) {
            // Entries are not removed from the list, so empty references are passed over here.
            if (answer && answer->enabled() != canClick) {
                answer->setEnabled(canClick);
            }
        }
        // At the end of the frame: a game that took clicks again during it is clickable at
        // once in the next.
        co_yield engine::wait::endOfFrame();
    }
}

void QuestionGame::questionReady() {
    ready_ = true;
    canClick = !fade_ || fade_->CurrentState() == FadeState::INVISIBLE;
}

void QuestionGame::goodAnswer(engine::Vector3 at) {
    acceptAnswer();
    playGoodSound();
    countWhenDone(goodEffect, at);
}

void QuestionGame::acceptAnswer() {
    canClick = false;
    ready_ = false;
    engine::Console::log(goodText);
}

void QuestionGame::playGoodSound() {
    play(good_);
}

void QuestionGame::countWhenDone(const engine::Template& effect, engine::Vector3 at) {
    spawnEffect(effect, at, [self = engine::Ref<QuestionGame>(this)] {
        if (self) {
            self->counted();
        }
    });
}

void QuestionGame::badAnswer() {
    engine::Console::log(badText);
    play(bad_);
}

// With 2 answers per question, 4 per level and 2 levels, counts 1 and 3 reopen clicking, 2 asks
// again, 4 starts the next level and 8 celebrates. The end of a level is tested only when a
// question ends, so 3 per level with 2 per question would finish at 4. answersPerQuestion must not
// be 0, as it is the divisor.
void QuestionGame::counted() {
    ++goodAnswers_;
    if (goodAnswers_ % answersPerQuestion != 0) {
        questionReady();
    } else if (goodAnswers_ < answersPerLevel * (level_ + 1)) {
        ask();
    } else if (level_ + 1 < levels) {
        nextLevel();
    } else {
        celebrate();
    }
}

void QuestionGame::nextLevel() {
    // Raised before the fade starts, since the VISIBLE handler lays out whatever level_ holds by
    // then.
    ++level_;
    // The next level is laid out while the screen is dark (the fade's VISIBLE report).
    fade_->FadeInOut(0.7f, 0.5f);
}

void QuestionGame::celebrate() {
    play(end_);
    spawnEffect(endEffect, engine::Vector3{}, [self = engine::Ref<QuestionGame>(this)] {
        if (self) {
            engine::Console::log("END GAME GOOD!");
            self->Die();
        }
    });
}

}  // namespace VeskUtils::GameUtil
