#!/usr/bin/env bash
# Makes the small sound and video files the engine's audio and video tests read, into
# tests/data/audio and tests/data/video. Run it again only when a test needs a new file; the
# files it makes are committed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
audio=$root/tests/data/audio
video=$root/tests/data/video
mkdir -p "$audio" "$video"
ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }

# Tones whose lengths, rates, channel counts and sample formats differ.
ff -f lavfi -i "sine=frequency=440:sample_rate=8000:duration=1.25" -c:a pcm_s16le "$audio/tone_1250ms_8k_mono_s16.wav"
ff -f lavfi -i "sine=frequency=440:sample_rate=22050:duration=0.5" -ac 2 -c:a pcm_u8 "$audio/tone_500ms_22k_stereo_u8.wav"
ff -f lavfi -i "sine=frequency=440:sample_rate=16000:duration=0.25" -c:a pcm_f32le "$audio/tone_250ms_16k_mono_f32.wav"
ff -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=1" -ac 2 -c:a libvorbis -q:a 0 "$audio/tone_1s_44k_stereo.ogg"

# Video frame n is a flat grey of luma 16 + 6n, so a test can tell which frame it sees. Lossless
# H.264 keeps the grey exact. One clip carries a tone, the other is silent.
counter() { # seconds fps
    echo "color=black:size=64x48:rate=$2:duration=$1,format=yuv420p,geq=lum='16+6*N':cb=128:cr=128"
}
ff -f lavfi -i "$(counter 2 15)" -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" \
   -c:v libx264 -qp 0 -preset veryslow -pix_fmt yuv420p -c:a aac -b:a 32k -ac 1 -shortest \
   -movflags +faststart "$video/counter_2s_15fps_tone.mp4"
ff -f lavfi -i "$(counter 1 10)" -c:v libx264 -qp 0 -preset veryslow -pix_fmt yuv420p \
   -movflags +faststart "$video/counter_1s_10fps_silent.mp4"
