#pragma once

namespace VeskUtils::Video {

// Makes the video player's component types known to scene files.
void registerPlayerComponents();

}  // namespace VeskUtils::Video
