#!/bin/bash
# Prints the length, loudness and peak of renders, and the loudness of their last quarter second (all in dB).
# usage: measure.sh build/audio/music/*.ogg
set -euo pipefail
. "$(dirname "$0")/steps.sh"

row='%-24s %8s %8s %8s %8s %8s\n'
printf "$row" name seconds overall loudest peak tail
for file in "$@"; do
    printf "$row" "$(basename "$file")" "$(printf %.2f "$(soxi -D "$file")")" \
        "$(measure "$file" 'RMS lev dB' "${hearing[@]}")" "$(measure "$file" 'RMS Pk dB' pad 0.3 0.3 "${hearing[@]}")" \
        "$(measure "$file" 'Pk lev dB')" "$(measure "$file" 'RMS lev dB' reverse trim 0 0.25)"
done
