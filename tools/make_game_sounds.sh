#!/usr/bin/env bash
# Makes the sounds every game shares, content/Resources/Games/Sounds: a bright rising chime for
# a good answer, a soft low "bonk" for a wrong one and a short fanfare at the end of a game, as
# mono Ogg Vorbis. Run it again only when a sound changes; the files it makes are committed.
# Needs ffmpeg (tools/packages.txt).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/content/Resources/Games/Sounds
mkdir -p "$out"

# sound <file> <seconds> <expression of t>
sound() {
    ffmpeg -loglevel error -y -f lavfi -i "aevalsrc='$3':s=22050:d=$2" \
        -ac 1 -c:a libvorbis -q:a 2 -map_metadata -1 -fflags +bitexact "$out/$1"
}

# note <start> <Hz>: a plucked note from `start` on.
note() {
    printf '+gte(t,%s)*exp(-6*(t-%s))*(0.45*sin(2*PI*%s*t)+0.1*sin(4*PI*%s*t))' "$1" "$1" "$2" "$2"
}

sound good.ogg 0.7 "0$(note 0 659.26)$(note 0.12 783.99)$(note 0.24 1046.5)"
sound bad.ogg 0.5 "0.5*exp(-8*t)*sin(2*PI*(180-120*t)*t)"
sound end.ogg 1.8 "0$(note 0 523.25)$(note 0.18 659.26)$(note 0.36 783.99)$(note 0.6 1046.5)$(note 0.6 659.26)$(note 0.9 1046.5)$(note 0.9 783.99)"
