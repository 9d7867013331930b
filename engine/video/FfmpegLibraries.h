#pragma once

namespace engine::ffmpeg {

enum class Library { Format, Codec, Util, Scale, Resample };

// A function of one of FFmpeg's libraries. The libraries are opened on the first call, on whatever
// thread makes it, so that a program pays for loading them (and their hundred dependencies) when
// its first video opens, not before its first frame. Throws IOError when a library or the
// function is missing; the next call tries the function again.
void* function(Library library, const char* name);

}  // namespace engine::ffmpeg
