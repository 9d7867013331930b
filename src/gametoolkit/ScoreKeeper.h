#pragma once

#include <memory>
#include <string>
#include <vector>

#include "src/data/SaveFile.h"
#include "src/gametoolkit/ISceneNameHandler.h"

namespace VeskUtils::Interface::Scorekeeping {

// The scores of one profile, kept in their own save file ("<profile>_points.sav"), one float per
// game scene name.
class ScoreKeeper {
public:
    // Replaces any earlier instance. An empty profile name, or one that does not make a plain
    // file name, is an ArgumentError.
    static void createInstance(const std::string& profileName, bool saveHighScoreOnly,
                               std::unique_ptr<ISceneNameHandler> handler);
    // An InvalidOperationError "ScoreKeeper not initalized!" before createInstance.
    static ScoreKeeper& getInstance();
    // Forgets the instance; the file stays.
    static void CleanUp();

    // Empties the table in both stored copies, keeping only the profile's name.
    void ClearSavedData();
    void setScore(const std::string& game, float score);
    void setScore(const std::string& game, int score);
    // 0 for a game without a score.
    float getScore(const std::string& game);
    // The scores of the chapter's games, by game number, padded with zeros to `expected`.
    std::vector<float> getScoresForCap(int cap, int expected);
    std::vector<float> getScoresStartingWith(const std::string& startWith, int expectedCount);

    const std::string profileName;
    const bool highScoreOnly;

private:
    ScoreKeeper(std::string profileName, bool highScoreOnly,
                std::unique_ptr<ISceneNameHandler> handler);
    void writeProfile();
    // Keys starting with the text whose chapter passes the filter, stored at index game − 1.
    template <class Accept>
    std::vector<float> collect(const std::string& startWith, int expectedCount, Accept accept);

    std::unique_ptr<ISceneNameHandler> sceneNameHandler;
    std::unique_ptr<Data::SaveFile> saveFile;
    static std::unique_ptr<ScoreKeeper> instance;
};

}  // namespace VeskUtils::Interface::Scorekeeping
