#!/usr/bin/env bash
# Makes the product's packaged videos in content/StreamingAssets: the start-up logo, the
# introduction and the lesson videos of the chapters. Each is a few seconds of a coloured card
# with its Romanian title, a moving shape, a progress bar and a short tune. Run it again only
# when a video changes; the files it makes are committed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/content/StreamingAssets
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The filter syntax cannot take the font folder's name as it is ("&" and blanks).
cp "$root/content/Resources/Fonts & Materials/LiberationSans-Regular.ttf" "$work/font.ttf"
font=$work/font.ttf

# video <file> <seconds> <background> <shape colour> <title> <subtitle> <base note Hz>
video() {
    local file=$1 seconds=$2 background=$3 shape=$4 title=$5 subtitle=$6 note=$7
    printf '%s' "$title" >"$work/title.txt"
    printf '%s' "$subtitle" >"$work/subtitle.txt"
    # A square that travels to and fro along the lower third, and a bar that fills as it plays.
    local picture="color=c=$background:s=640x360:r=25:d=$seconds[card];"
    picture+="color=c=$shape:s=60x60:r=25:d=$seconds[square];"
    picture+="color=c=white:s=640x12:r=25:d=$seconds[bar];"
    picture+="[card][square]overlay=x='290+200*sin(2*PI*t/$seconds)':y=220[moving];"
    picture+="[moving][bar]overlay=x='-W+W*t/$seconds':y=H-12"
    picture+=",drawtext=fontfile=$font:textfile=$work/title.txt:fontsize=44:fontcolor=white"
    picture+=":borderw=3:bordercolor=0x203040:x=(w-text_w)/2:y=70"
    picture+=",drawtext=fontfile=$font:textfile=$work/subtitle.txt:fontsize=26:fontcolor=white"
    picture+=":x=(w-text_w)/2:y=140,format=yuv420p"
    # A tune of four notes a fifth and an octave apart, softened at each note's start and end.
    local tune="0.3*sin(2*PI*t*$note*(1+0.5*mod(floor(t*2),2)+mod(floor(t),2)))"
    tune+="*(1-abs(2*mod(t*2,1)-1))"
    ffmpeg -hide_banner -loglevel error -y \
        -f lavfi -i "$picture" \
        -f lavfi -i "aevalsrc=exprs='$tune':s=44100:d=$seconds" \
        -c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p -g 50 \
        -c:a aac -b:a 48k -ac 1 -shortest -movflags +faststart "$out/$file"
}

video logo.mp4 3 0xF6A623 0xFFFFFF "VESK" "Învățăm jucându-ne" 523
video intro.mp4 5 0x3BA7E0 0xFFD23F "Bun venit!" "Introducere" 392
video cap1part1.mp4 4 0x5CB85C 0xFF6B6B "Capitolul 1" "Lecția 1" 440
video cap1part2.mp4 4 0x8E6BD6 0x7FDBFF "Capitolul 1" "Lecția 2" 494
video cap2part1.mp4 4 0xE0564F 0xFFF07A "Capitolul 2" "Lecția 1" 330
