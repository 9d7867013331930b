#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/FieldCodec.h"

namespace VeskUtils::Video {

enum class MovieType { NORMAL = 0, STREAMING_ASSETS = 1, FORCED_TEMP_FILE = 2 };

inline std::span<const engine::EnumName<MovieType>> enumNames(MovieType) {
    static constexpr std::array<engine::EnumName<MovieType>, 3> names{{
        {MovieType::NORMAL, "NORMAL"},
        {MovieType::STREAMING_ASSETS, "STREAMING_ASSETS"},
        {MovieType::FORCED_TEMP_FILE, "FORCED_TEMP_FILE"},
    }};
    return names;
}

// The pending request for a video: which packaged file, how it is opened, which controls the
// player shows and what follows it. The next video player scene consumes it; a newer one
// replaces it.
class MovieConfig {
public:
    std::string targetMovie;
    std::string targetScene;
    std::string prevScene;
    bool showRestartAndContinue = false;
    bool useLoadingScreen = false;
    bool useActionListForNavigation = false;
    bool showControlUI = false;
    bool skipable = true;
    MovieType type = MovieType::NORMAL;
    bool hideBackButton = false;

    static void Create(std::string targetMovie, std::string targetScene, std::string prevScene,
                       bool skipable, bool useLoadingScreen, bool showControlUI,
                       bool showRestartAndContinue, bool useActionListForNavigation, MovieType type,
                       bool hideBackButton);
    // The pending configuration, which is no longer pending afterwards; null when none is.
    static std::unique_ptr<MovieConfig> Consume();
    static bool Exists() noexcept { return lastInstance != nullptr; }
    // The pending configuration without consuming it; null when none is.
    static const MovieConfig* Peek() noexcept { return lastInstance.get(); }
    // Raised by Create once the new configuration is pending, so that a player already on
    // screen can take it at once.
    static engine::Event<> Created;

    // The movie, how it is opened and what follows it, for log lines.
    std::string ToString() const;

private:
    static std::unique_ptr<MovieConfig> lastInstance;
};

}  // namespace VeskUtils::Video
