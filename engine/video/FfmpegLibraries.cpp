/*
 * Opens FFmpeg's shared libraries at run time and looks up their functions by name. The first call
 * of function() opens all five; later calls only search the handles kept. A library that fails to
 * open is reported when one of its functions is asked for.
 */
#include "engine/video/FfmpegLibraries.h"

#include <dlfcn.h>

#include <array>
#include <string>

extern "C" {
#include <libavcodec/version_major.h>
#include <libavformat/version_major.h>
#include <libavutil/macros.h>
#include <libavutil/version.h>
#include <libswresample/version_major.h>
#include <libswscale/version_major.h>
}

#include "engine/core/Errors.h"

namespace engine::ffmpeg {
namespace {

// The versions the engine was built against: another major version has another ABI.
constexpr std::array<const char*, 5> kFiles = {
    "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
    "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
    "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
    "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
};

// Opened once and never closed: FFmpeg's threads and callbacks may outlive any one owner.
class Libraries {
public:
    Libraries() {
        for (std::size_t i = 0; i < kFiles.size(); ++i) {
            handles_[i] = dlopen(kFiles[i], RTLD_LAZY | RTLD_LOCAL);
            if (!handles_[i]) {
                // Taken at once, because the next dl call would replace the message.
                errors_[i] = dlerror();
            }
        }
    }

    void* handle(Library library) const {
        // The enum's value is the index, so Library and kFiles must keep the same order.
        const auto i = static_cast<std::size_t>(library);
        if (!handles_[i]) {
            throw IOError("The video library " + std::string(kFiles[i]) +
                          " cannot be loaded: " + errors_[i]);
        }
        return handles_[i];
    }

private:
    std::array<void*, kFiles.size()> handles_{};
    std::array<std::string, kFiles.size()> errors_;
};

}  // namespace

void* function(Library library, const char* name) {
    // Built once even when several threads call first. The constructor stores failures instead of
    // throwing, so a library that failed to open stays failed for the rest of the process.
    static const Libraries libraries;
    void* found = dlsym(libraries.handle(library), name);
    if (!found) {
        throw IOError("The video libraries lack the function " + std::string(name));
    }
    return found;
}

}  // namespace engine::ffmpeg
