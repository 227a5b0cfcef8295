#!/bin/bash
# Renders one score (.abc) or recipe (.sox) as a piece of music (.ogg) or an effect (.wav).
# usage: render.sh SOURCE OUTPUT SOUND_FONT
# When QUENNKELMO_AUDIO_CACHE names a folder, renders are shared through it by the hash of what made them.
set -Eeuo pipefail
export LC_ALL=C OMP_NUM_THREADS=1 # the build already renders side by side

source=$1 output=$2 sound_font=$3
steps=$(dirname "$0")/steps.sh
ending=${output##*.}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
trap 'echo "$source: error: could not be rendered" >&2' ERR

mkdir -p "$(dirname "$output")"
cached=
if [ -n "${QUENNKELMO_AUDIO_CACHE:-}" ]; then
    mkdir -p "$QUENNKELMO_AUDIO_CACHE"
    hash=$(cat "$source" "$steps" <(echo "$sound_font") | sha256sum)
    cached=$QUENNKELMO_AUDIO_CACHE/${hash:0:32}.$ending
    # Builds that want the same render wait for the first one instead of repeating its work.
    exec 9>"$cached.lock"
    flock 9
    if [ -f "$cached" ]; then
        cp "$cached" "$output"
        exit
    fi
fi

. "$steps"
case $source in
    *.abc) play_score ;;
    *) mix_recipe ;;
esac
case $ending in
    ogg) master_music ;;
    *) master_effect ;;
esac

if [ -n "$cached" ]; then
    cp "$work/done.$ending" "$cached.new"
    mv "$cached.new" "$cached"
fi
mv "$work/done.$ending" "$output"
