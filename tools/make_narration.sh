#!/usr/bin/env bash
# Makes the Romanian narration from tools/narration.tsv: for each row a clip
# content/Resources/<path>.ogg (mono Ogg Vorbis) spoken by espeak-ng, and beside it <path>.vtt,
# its captions, one cue per "|"-separated part, timed from the spoken parts with a short pause
# between them. Run it again when the table changes; the files it makes are committed. Needs
# espeak-ng and ffmpeg (tools/packages.txt). NARRATION_OUT names another folder to write into.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
table=${1:-$root/tools/narration.tsv}
gap=0.30
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ffmpeg -nostdin -loglevel error -y -f lavfi -i anullsrc=r=22050:cl=mono -t "$gap" -c:a pcm_s16le \
    "$work/gap.wav"

# mm:ss.ttt (hh: in front past an hour) of a number of seconds.
stamp() {
    awk -v t="$1" 'BEGIN {
        ms = int(t * 1000 + 0.5); h = int(ms / 3600000); m = int(ms / 60000) % 60;
        s = int(ms / 1000) % 60; f = ms % 1000;
        if (h > 0) printf "%02d:", h;
        printf "%02d:%02d.%03d", m, s, f }'
}

duration() {
    ffprobe -v error -show_entries format=duration -of default=nw=1:nk=1 "$1" </dev/null
}

while IFS=$'\t' read -r path text; do
    [[ -z "$path" || "$path" == \#* ]] && continue
    out=${NARRATION_OUT:-$root/content/Resources}/$path
    mkdir -p "$(dirname "$out")"
    IFS='|' read -r -a parts <<<"$text"
    : >"$work/list.txt"
    vtt="WEBVTT"$'\n'
    at=0
    for i in "${!parts[@]}"; do
        part=${parts[$i]}
        espeak-ng -v ro -s 140 -w "$work/part$i.wav" "$part" </dev/null
        length=$(duration "$work/part$i.wav")
        end=$(awk -v a="$at" -v l="$length" 'BEGIN { print a + l }')
        vtt+=$'\n'"$(stamp "$at") --> $(stamp "$end")"$'\n'"$part"$'\n'
        echo "file '$work/part$i.wav'" >>"$work/list.txt"
        if ((i + 1 < ${#parts[@]})); then
            echo "file '$work/gap.wav'" >>"$work/list.txt"
            at=$(awk -v e="$end" -v g="$gap" 'BEGIN { print e + g }')
        fi
    done
    ffmpeg -nostdin -loglevel error -y -f concat -safe 0 -i "$work/list.txt" -ac 1 -ar 22050 \
        -c:a libvorbis -q:a 3 -map_metadata -1 -fflags +bitexact "$out.ogg"
    printf '%s' "$vtt" >"$out.vtt"
    echo "$path: ${#parts[@]} caption(s), $(duration "$out.ogg") s"
done <"$table"
