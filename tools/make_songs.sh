#!/usr/bin/env bash
# Makes the songs of the audio player, content/Resources/Songs/cap<n>.ogg: a short tune per
# chapter, plucked notes with a soft octave above and a low drone, as mono Ogg Vorbis. Run it
# again only when a tune changes; the files it makes are committed. Needs ffmpeg (tools/packages.txt).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/content/Resources/Songs
mkdir -p "$out"

# song <file> <seconds per note> <drone Hz> <note Hz>...
# Each note sounds for its slot and fades like a plucked string; the expression sums one term
# per note, each silent outside its slot.
song() {
    local file=$1 step=$2 drone=$3
    shift 3
    local expr="0.08*sin(2*PI*$drone*t)" i=0 start
    for note in "$@"; do
        start=$(awk -v i="$i" -v s="$step" 'BEGIN { printf "%.3f", i * s }')
        expr+="+between(t,$start,$start+$step)*exp(-4*(t-$start))"
        expr+="*(0.5*sin(2*PI*$note*t)+0.12*sin(4*PI*$note*t))"
        i=$((i + 1))
    done
    local seconds
    seconds=$(awk -v n="$i" -v s="$step" 'BEGIN { printf "%.3f", n * s }')
    ffmpeg -loglevel error -y -f lavfi -i "aevalsrc='$expr':s=22050:d=$seconds" \
        -af "afade=t=out:st=$(awk -v d="$seconds" 'BEGIN { print d - 0.6 }'):d=0.6" \
        -ac 1 -c:a libvorbis -q:a 2 -map_metadata -1 -fflags +bitexact "$out/$file"
}

# C major pentatonic: C4 D4 E4 G4 A4 C5 D5 E5.
C4=261.63 D4=293.66 E4=329.63 G4=392.00 A4=440.00 C5=523.25 D5=587.33 E5=659.26
G3=196.00

# A walk up and down the scale, then a skipping answer that comes home.
song cap1.ogg 0.4 130.81 \
    $C4 $D4 $E4 $G4 $A4 $G4 $E4 $D4 \
    $E4 $G4 $A4 $C5 $A4 $G4 $E4 $G4 \
    $C5 $A4 $G4 $E4 $D4 $E4 $D4 $C4 \
    $G3 $C4 $E4 $G4 $E4 $D4 $C4 $C4
# A rocking tune on G, a little quicker.
song cap2.ogg 0.35 98.00 \
    $G4 $E4 $G4 $A4 $G4 $E4 $D4 $E4 \
    $G4 $A4 $C5 $D5 $C5 $A4 $G4 $A4 \
    $E5 $D5 $C5 $A4 $G4 $A4 $G4 $E4 \
    $D4 $E4 $G4 $E4 $D4 $C4 $D4 $C4
