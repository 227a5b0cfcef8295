#!/usr/bin/env bash
# Where the game cannot run, it says why in one line and ends with a failure: usage refusals.sh GAME FOLDER
set -uo pipefail
game=$(readlink -f "$1") out=$2
rm -rf "$out" && mkdir -p "$out"

# refused WHAT EXPECTED_TEXT COMMAND...: fails unless the command ends badly with one line that says EXPECTED_TEXT.
refused() {
    local what=$1 expected=$2 status
    shift 2
    "$@" >"$out/log" 2>&1
    status=$?
    grep -v '^ALSA lib' "$out/log" | grep -v '^warning: no sound device' >"$out/said"
    if ((status == 0)) || [[ $(wc -l <"$out/said") != 1 ]] || ! grep -qF "$expected" "$out/said"; then
        echo "$what: status $status, and it printed:" >&2 && cat "$out/log" >&2 && exit 1
    fi
}

refused "no display" "no display is available" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR \
    "$game" --data-dir "$out/data"

refused "no graphics driver" "OpenGL ES 3.0 is not available" xvfb-run -a -n $((100 + RANDOM % 800)) \
    env __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json "$game" --data-dir "$out/data"

# Broken content, in a copy of the game beside a content folder of its own.
mkdir -p "$out/program/content/scenes"
cp "$game" "$out/program/"
printf 'children:\n  Camera: {at: [0, 0, -35], Camerra: {}}\n' >"$out/program/content/scenes/00_boot.yaml"
refused "broken content" "scenes/00_boot.yaml:2: there is no component 'Camerra'" \
    xvfb-run -a -n $((100 + RANDOM % 800)) "$out/program/quennkelmo" --data-dir "$out/data"
rm -r "$out/program/content"
refused "no content" "the game's content is missing" "$out/program/quennkelmo" --data-dir "$out/data"
