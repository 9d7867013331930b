#pragma once

#include "src/common/DuplicateSafeComponent.h"

namespace VeskUtils::Interface::Android {

// Videos come with the application and are never downloaded. The downloader is kept only so that
// scenes that still carry it load; it reports that it is retired and stays inert. Its state is
// what the main menu reads, and it never leaves CEHCK_NOT_RUN.
class VideoDownloader final : public Common::DuplicateSafeComponent<VideoDownloader> {
public:
    enum class State {
        CEHCK_NOT_RUN = 0,
        FILES_VERIFIED = 1,
        NO_SPACE = 2,
        ERROR = 3,
        COULD_NOT_VERIFY = 4,
    };

    static inline State VideoState = State::CEHCK_NOT_RUN;

protected:
    // Fails with NotSupportedError.
    void SafeStart() override;
};

}  // namespace VeskUtils::Interface::Android
