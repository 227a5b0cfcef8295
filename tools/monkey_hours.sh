#!/usr/bin/env bash
# Runs every monkey script and adds up the hours that their `monkey tally` lines print, by scene.
#     tools/monkey_hours.sh [BUILD_FOLDER]
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
playtest=${1:-$root/build}/playtest
output=$(mktemp -d)
trap 'rm -rf "$output"' EXIT
ls "$root"/tests/scenarios/monkey/*.play |
    xargs -P "${QUENNKELMO_JOBS:-3}" -I{} sh -c '"$1" --content "$2/tests/content" "$3" > "$4/$(basename "$3").out"' \
        _ "$playtest" "$root" {} "$output"
grep -h "^monkey hours by scene:" "$output"/*.out | sed 's/^monkey hours by scene: //; s/;.*//' | tr ' ' '\n' |
    awk -F= '{ hours[$1] += $2; all += $2 }
        END {
            print "| scene | hours |"; print "|---|---|"
            for (scene = -1; scene <= 40; ++scene) if (scene in hours) printf "| %d | %.2f |\n", scene, hours[scene]
            printf "| all | %.2f |\n", all
        }'
echo "from $(ls "$output"/*.out | wc -l) scripts"
