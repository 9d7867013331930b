/*
 * The start hook throws NotSupportedError before doing any work, so VideoState is not touched
 * here.
 */
#include "src/players/VideoDownloader.h"

#include "engine/core/Errors.h"

namespace VeskUtils::Interface::Android {

void VideoDownloader::SafeStart() {
    throw engine::NotSupportedError("Video download has been deprecated!");
}

}  // namespace VeskUtils::Interface::Android
