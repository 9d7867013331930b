#pragma once

namespace VeskUtils::Video {

// How packaged videos are opened on a device (a user setting): straight out of the package, or
// copied to a temporary file first.
enum class MobileVideoPlaybackMode { FROM_STREAMING_ASSETS = 0, FROM_FILE_SYSTEM = 1 };

}  // namespace VeskUtils::Video
