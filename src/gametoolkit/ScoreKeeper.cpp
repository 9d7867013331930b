/*
 * Stores one float per game scene name in a profile's save file, reached through a single shared
 * instance that createInstance must set up before getInstance is used. A stored score goes into
 * the JSON table and is flushed at once. The list queries walk that same table, have the scene
 * name handler split each key into chapter and game number, and use the game number as the
 * position. The profile's name sits in the table beside the scores, so the walk has to step over
 * it.
 */
#include "src/gametoolkit/ScoreKeeper.h"

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "src/config/ProductConfig.h"

namespace VeskUtils::Interface::Scorekeeping {

namespace {

// More games than a chapter could hold: a key claiming more is damaged, not a score.
constexpr int kMostGames = 1000;

std::string saveFolderName() {
    const auto config = ProductConfig::getInstance();
    return config ? config->SAVEFILE_FOLDER_NAME : std::string();
}

}  // namespace

std::unique_ptr<ScoreKeeper> ScoreKeeper::instance;

// The file name is built from the member profileName, since the parameter of the constructor has
// been moved from by then. This relies on profileName being declared before saveFile.
ScoreKeeper::ScoreKeeper(std::string profile, bool highScore,
                         std::unique_ptr<ISceneNameHandler> handler)
    : profileName(std::move(profile)),
      highScoreOnly(highScore),
      sceneNameHandler(std::move(handler)),
      saveFile(std::make_unique<Data::SaveFile>(saveFolderName(), profileName + "_points.sav", true,
                                                false, nullptr, false)) {
    writeProfile();
}

void ScoreKeeper::createInstance(const std::string& profileName, bool saveHighScoreOnly,
                                 std::unique_ptr<ISceneNameHandler> handler) {
    if (profileName.empty()) {
        throw engine::ArgumentError("A score profile needs a name.");
    }
    // The new keeper is fully built before reset drops the old one, so a constructor that throws
    // leaves the earlier instance in place. References taken from getInstance before a replacement
    // no longer hold.
    instance.reset(new ScoreKeeper(profileName, saveHighScoreOnly, std::move(handler)));
}

ScoreKeeper& ScoreKeeper::getInstance() {
    if (!instance) {
        throw engine::InvalidOperationError("ScoreKeeper not initalized!");
    }
    return *instance;
}

void ScoreKeeper::CleanUp() {
    instance.reset();
}

void ScoreKeeper::writeProfile() {
    (*saveFile)["profile"] = profileName;
    saveFile->Flush();
}

void ScoreKeeper::ClearSavedData() {
    // Replacing the table also drops the profile entry, so writeProfile puts it back and flushes
    // both changes together.
    saveFile->CurSaveFile() = engine::Json::object();
    writeProfile();
}

void ScoreKeeper::setScore(const std::string& game, float score) {
    auto entry = (*saveFile)[game];
    // With 80 stored in high score mode, 70 or another 80 returns without a write and 90 replaces
    // it. A game's first score is stored whatever its value.
    if (entry.exists() && highScoreOnly && score <= entry.asFloat()) {
        return;
    }
    entry = score;
    saveFile->Flush();
}

void ScoreKeeper::setScore(const std::string& game, int score) {
    setScore(game, static_cast<float>(score));
}

float ScoreKeeper::getScore(const std::string& game) {
    const auto entry = (*saveFile)[game];
    return entry.exists() ? entry.asFloat() : 0.0f;
}

std::vector<float> ScoreKeeper::getScoresForCap(int cap, int expected) {
    // "cap1" also begins "cap10game2": only the chapter's own games count.
    return collect("cap" + std::to_string(cap), expected,
                   [cap](int chapter) { return chapter == cap; });
}

std::vector<float> ScoreKeeper::getScoresStartingWith(const std::string& startWith,
                                                      int expectedCount) {
    return collect(startWith, expectedCount, [](int) { return true; });
}

template <class Accept>
std::vector<float> ScoreKeeper::collect(const std::string& startWith, int expectedCount,
                                        Accept accept) {
    // A negative count would turn into a huge size when cast, so it is raised to 0 first.
    std::vector<float> scores(static_cast<size_t>(std::max(expectedCount, 0)), 0.0f);
    for (const auto& [key, value] : saveFile->CurSaveFile().items()) {
        if (!key.starts_with(startWith) || key == "profile") {
            continue;
        }
        std::array<int, 2> parsed{};
        // A key the handler cannot read costs only that entry; the other scores are still
        // collected.
        try {
            parsed = sceneNameHandler->parse(key);
        } catch (const engine::FormatError&) {
            engine::Console::warning("Skipped the score of " + key + ": not a game's name.");
            continue;
        }
        if (!accept(parsed[0])) {
            continue;
        }
        // Checked before the subtraction and the resize below: game 0 would wrap to an enormous
        // index, and a huge number would allocate that many floats.
        if (parsed[1] < 1 || parsed[1] > kMostGames) {
            engine::Console::warning("Skipped the score of " + key + ": no such game number.");
            continue;
        }
        const auto index = static_cast<size_t>(parsed[1] - 1);
        // With 3 expected and a score for game 5, the list grows to 5 and game 4 stays 0 unless it
        // has a score too.
        if (index >= scores.size()) {
            scores.resize(index + 1, 0.0f);
        }
        scores[index] = (*saveFile)[key].asFloat();
    }
    // Only a warning: the padding already ensures the expected length, so this reports a list that
    // grew past it, or a negative count. Callers must be ready for more entries than they asked
    // for.
    if (static_cast<int>(scores.size()) != expectedCount) {
        engine::Console::warning("Saved scores count and expectedCount do not match!");
    }
    return scores;
}

}  // namespace VeskUtils::Interface::Scorekeeping
