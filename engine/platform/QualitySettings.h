#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels, named in order in the settings file "quality" (keys "names" and
// "defaultLevel"), and the level in force. The level starts at the file's default.
class QualitySettings {
public:
    static std::vector<std::string> names();
    static int count();
    static int currentLevel();
    // The file's "defaultLevel".
    static int defaultLevel();
    // An index outside the names is an ArgumentOutOfRangeError naming "index".
    static void setLevel(int index);
    // Reads the file again and returns to its default level.
    static void reload();
};

}  // namespace engine
