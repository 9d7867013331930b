/*
 * Turns a WAV or Ogg Vorbis file into interleaved floats, keeping the file's own rate and channel
 * count. The first four bytes pick the decoder, so the file's extension plays no part. WAV data is
 * loaded whole by SDL and then converted to float; Ogg data is decoded block by block with
 * vorbisfile. A file that cannot be opened throws IOError, and decoding errors become a
 * FormatError that names the file.
 */
#include "engine/audio/AudioFileReader.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstring>
#include <fstream>
#include <memory>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int kMaxChannels = 8;

std::array<char, 4> magicOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw IOError("Cannot read '" + file.string() + "'.");
    }
    // A file shorter than four bytes leaves zeros here, so it matches neither format and ends as a
    // FormatError, not an IOError.
    std::array<char, 4> magic{};
    in.read(magic.data(), magic.size());
    return magic;
}

FormatError damaged(const std::filesystem::path& file, const std::string& why) {
    return FormatError("Cannot decode the sound '" + file.string() + "': " + why);
}

DecodedAudio readWav(const std::filesystem::path& file) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // By default SDL plays a cut file as far as it goes; a damaged sound is refused instead.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        throw damaged(file, SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS,
                          spec.channels, spec.freq) < 0) {
        throw damaged(file, SDL_GetError());
    }
    // SDL converts in place, so the buffer needs room for len_mult times the input. For example,
    // 1000 bytes of 16-bit samples become 2000 bytes, which is 500 floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
    std::memcpy(work.data(), buffer, length);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) < 0) {
        throw damaged(file, SDL_GetError());
    }
    // len_cvt is filled in by the conversion; data that was already float keeps its loaded length.
    const std::size_t bytes = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
    DecodedAudio decoded{spec.freq, spec.channels, std::vector<float>(bytes / sizeof(float))};
    std::memcpy(decoded.samples.data(), work.data(), decoded.samples.size() * sizeof(float));
    return decoded;
}

DecodedAudio readOgg(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.string().c_str(), &vorbis) != 0) {
        throw damaged(file, "not a valid Ogg Vorbis stream");
    }
    // Owned only after a successful open, since a failed one leaves nothing to clear. ov_clear
    // also closes the file.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> owned(&vorbis, &ov_clear);
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!info || info->channels < 1 || info->channels > kMaxChannels) {
        throw damaged(file, "unsupported channel layout");
    }
    DecodedAudio decoded{static_cast<int>(info->rate), info->channels, {}};
    if (const ogg_int64_t total = ov_pcm_total(&vorbis, -1); total > 0) {
        decoded.samples.reserve(static_cast<std::size_t>(total) * info->channels);
    }
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(&vorbis, &channels, 4096, &section);
        if (frames == 0) {
            break;
        }
        if (frames < 0) {
            throw damaged(file, "the stream is damaged");
        }
        // Vorbis hands out one array per channel: L0 L1 and R0 R1 are stored as L0 R0 L1 R1.
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < info->channels; ++c) {
                decoded.samples.push_back(channels[c][i]);
            }
        }
    }
    return decoded;
}

}  // namespace

DecodedAudio readAudioFile(const std::filesystem::path& file) {
    const auto magic = magicOf(file);
    if (std::memcmp(magic.data(), "RIFF", 4) == 0) {
        return readWav(file);
    }
    if (std::memcmp(magic.data(), "OggS", 4) == 0) {
        return readOgg(file);
    }
    throw damaged(file, "neither WAV nor Ogg Vorbis");
}

}  // namespace engine
