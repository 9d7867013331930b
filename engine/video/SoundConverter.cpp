/*
 * Resamples decoded sound to interleaved stereo float and appends it to the caller's vector. The
 * first frame after construction or reset() configures the resampler, which then keeps its state
 * from one frame to the next.
 */
#include "engine/video/SoundConverter.h"

#include "engine/core/Errors.h"

namespace engine {

void SoundConverter::configure(const AVFrame& sound) {
    AVChannelLayout input{};
    if (sound.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || sound.ch_layout.nb_channels == 0) {
        // A bare channel count gets FFmpeg's default layout for that number; a count of zero is
        // taken as mono.
        av_channel_layout_default(
            &input, sound.ch_layout.nb_channels > 0 ? sound.ch_layout.nb_channels : 1);
    } else {
        av_channel_layout_copy(&input, &sound.ch_layout);
    }
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* made = nullptr;
    const int code = swr_alloc_set_opts2(&made, &stereo, AV_SAMPLE_FMT_FLT, rate_, &input,
                                         static_cast<AVSampleFormat>(sound.format),
                                         sound.sample_rate, 0, nullptr);
    av_channel_layout_uninit(&input);
    resampler_.reset(made);
    if (code < 0 || swr_init(resampler_.get()) < 0) {
        resampler_.reset();
        throw FormatError("The sound's format cannot be converted.");
    }
}

void SoundConverter::convert(const AVFrame& sound, std::vector<float>& out) {
    if (!resampler_) {
        configure(sound);
    }
    // An upper bound that includes samples the resampler still holds: 1024 frames from 44100 to
    // 48000 Hz need about 1115, or 2230 floats.
    const int room = swr_get_out_samples(resampler_.get(), sound.nb_samples);
    const std::size_t start = out.size();
    out.resize(start + static_cast<std::size_t>(room) * 2);
    auto* target = reinterpret_cast<std::uint8_t*>(out.data() + start);
    const int made =
        swr_convert(resampler_.get(), &target, room,
                    const_cast<const std::uint8_t**>(sound.extended_data), sound.nb_samples);
    // Trims to what was written; an error code counts as zero, so nothing is appended.
    out.resize(start + static_cast<std::size_t>(std::max(made, 0)) * 2);
}

}  // namespace engine
