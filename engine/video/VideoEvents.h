#pragma once

#include <array>
#include <span>

#include "engine/scene/FieldCodec.h"

namespace engine {

// What a video player reports, in the order a playback meets them: opened and ready to play,
// playback started, the first picture is in the frame, the end (or, looping, the loop point)
// reached; or an error.
enum class VideoEventType { ReadyToPlay, Started, FirstFrameReady, FinishedPlaying, Error };

enum class VideoErrorCode { None, LoadFailed, DecodeFailed };

inline std::span<const EnumName<VideoEventType>> enumNames(VideoEventType) {
    static constexpr std::array<EnumName<VideoEventType>, 5> names{{
        {VideoEventType::ReadyToPlay, "ReadyToPlay"},
        {VideoEventType::Started, "Started"},
        {VideoEventType::FirstFrameReady, "FirstFrameReady"},
        {VideoEventType::FinishedPlaying, "FinishedPlaying"},
        {VideoEventType::Error, "Error"},
    }};
    return names;
}

inline std::span<const EnumName<VideoErrorCode>> enumNames(VideoErrorCode) {
    static constexpr std::array<EnumName<VideoErrorCode>, 3> names{{
        {VideoErrorCode::None, "None"},
        {VideoErrorCode::LoadFailed, "LoadFailed"},
        {VideoErrorCode::DecodeFailed, "DecodeFailed"},
    }};
    return names;
}

}  // namespace engine
