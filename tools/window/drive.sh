#!/usr/bin/env bash
# Plays the real game on a virtual X screen with real key and mouse events, and takes its screenshots.
# usage: drive.sh [--content DIR] [--screen WxH] GAME SCRIPT OUTPUT_FOLDER
# --content lays the files of DIR over the game's content. The game runs from OUTPUT_FOLDER and keeps its saves in
# OUTPUT_FOLDER/data unless told otherwise. One command a line, `#` comments:
#   start [ARGUMENT...]            starts the game and waits for its window
#   wait SECONDS
#   key NAME | keydown NAME | keyup NAME                 X key names: d, space, Escape
#   move X Y | click X Y [BUTTON] | mousedown BUTTON | mouseup BUTTON    pixels from the window's top left
#   shot NAME.png [SECONDS]        the window's picture, in OUTPUT_FOLDER; fails if it is still blank after SECONDS (5)
#   differ A.png B.png             fails unless two shots differ by more than the idle scene does (RMSE 0.1)
#   size W H                       fails unless the window has that size
#   log "TEXT"                     fails unless the game has printed TEXT
#   close | term | interrupt       closes the window, or sends SIGTERM or SIGINT; the game must end at once, cleanly
# A game still running at the end gets SIGTERM. Any error that the game logs fails the run.
set -euo pipefail

tools=$(dirname "$(readlink -f "$0")")
content= screen=1600x900
while [[ ${1:-} == --* ]]; do
    case $1 in
        --content) content=$(readlink -f "$2") ;;
        --screen) screen=$2 ;;
        *) echo "drive.sh: unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
(($# == 3)) || { sed -n '3,4p' "$0" >&2 && exit 2; }
game=$(readlink -f "$1") script=$(readlink -f "$2") out=$3

# A screen of our own, at a display number that parallel runs are unlikely to share.
# Two runs that start at once can race for one number and leave one of them without a screen: that run gives up on
# it (status 75) and is started again on another.
if [[ -z ${DRIVE_SCREEN:-} ]]; then
    for _ in 1 2 3; do
        status=0
        env DRIVE_SCREEN=1 xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 ${screen}x24 -nolisten tcp" \
            "$0" --content "${content:-/dev/null}" "$game" "$script" "$out" || status=$?
        ((status == 75)) || exit "$status"
    done
    echo "drive.sh: no virtual screen would start" >&2
    exit 1
fi
ready=
for _ in {1..50}; do
    if xdotool getdisplaygeometry >/dev/null 2>&1; then
        ready=1
        break
    fi
    sleep 0.1
done
[[ -n $ready ]] || { echo "drive.sh: the virtual screen $DISPLAY does not answer; trying another" >&2 && exit 75; }
[[ $content != /dev/null ]] || content=

rm -rf "$out"
mkdir -p "$out"
out=$(readlink -f "$out")
close_window=$(dirname "$game")/close_window
if [[ -n $content ]]; then
    # The game finds its content beside itself, so a copy of it gets a folder of its own.
    program=$out/program
    mkdir -p "$program/content"
    cp -rs "$(readlink -f "$(dirname "$game")/content")/." "$program/content/"
    cp -r --remove-destination "$content/." "$program/content/"
    ln -s "$(readlink -f "$(dirname "$game")/audio")" "$program/audio"
    cp "$game" "$program/"
    game=$program/$(basename "$game")
fi

pid= window= line_number=0 line=
fail() {
    echo "$script:$line_number: $line: $*" >&2
    [[ ! -f $out/game.log ]] || { echo "--- the game printed:" >&2 && cat "$out/game.log" >&2; }
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
    exit 1
}

running() { [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; }

start() {
    [[ -z $pid ]] || fail "the game is running already"
    local arguments=("$@")
    [[ " $* " == *" --data-dir "* ]] || arguments+=(--data-dir "$out/data")
    (cd "$out" && exec "$game" "${arguments[@]}") >>"$out/game.log" 2>&1 &
    pid=$!
    for _ in {1..300}; do
        window=$(xdotool search --name '^Quenn Kelmo$' 2>/dev/null | head -1) || true
        [[ -z $window ]] || break
        running || fail "the game ended before its window opened"
        sleep 0.1
    done
    [[ -n $window ]] || fail "no window opened in 30 seconds"
    xdotool windowfocus "$window"
}

# Waits for the game to end by itself, and fails unless it does so soon and cleanly.
ended() {
    local status=0
    for _ in {1..100}; do
        running || break
        sleep 0.1
    done
    running && fail "the game is still running 10 seconds after $1"
    wait "$pid" || status=$?
    pid= window=
    ((status == 0)) || fail "the game ended with status $status after $1"
}

# A busy machine may take a while to show the first frame, so a blank picture is taken again for up to 5 seconds.
shot() {
    local spread patience=$(awk "BEGIN { print int(${2:-5} * 5) }")
    while true; do
        running || fail "the game is not running"
        xwd -silent -id "$window" >"$out/shot.xwd" || fail "xwd could not read the window"
        convert "$out/shot.xwd" "$out/$1" && rm "$out/shot.xwd"
        spread=$(convert "$out/$1" -format '%[fx:standard_deviation]' info:)
        ! awk "BEGIN { exit !($spread > 0.03) }" || return 0
        ((patience-- > 0)) || fail "the picture is blank (spread $spread)"
        sleep 0.2
    done
}

differ() {
    local difference
    difference=$(compare -metric RMSE "$out/$1" "$out/$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p') || true
    [[ -n $difference ]] || fail "the two pictures can't be compared"
    awk "BEGIN { exit !($difference > 0.1) }" || fail "the pictures hardly differ ($difference)"
}

size() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    [[ "$WIDTH $HEIGHT" == "$1 $2" ]] || fail "the window is $WIDTH x $HEIGHT"
}

while IFS= read -r line || [[ -n $line ]]; do
    ((++line_number))
    line=${line%%#*}
    mapfile -t words < <(xargs -r printf '%s\n' <<<"$line") || fail "unbalanced quotes"
    ((${#words[@]})) || continue
    set -- "${words[@]:1}"
    case ${words[0]} in
        start) start "$@" ;;
        wait) sleep "$1" ;;
        key | keydown | keyup) running && xdotool "${words[0]}" "$1" || fail "the game is not running" ;;
        move) xdotool mousemove --window "$window" "$1" "$2" ;;
        click) xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}" ;;
        mousedown | mouseup) xdotool "${words[0]}" "$1" ;;
        shot) shot "$@" ;;
        differ) differ "$1" "$2" ;;
        size) size "$1" "$2" ;;
        log) grep -qF -- "$1" "$out/game.log" || fail "the game has not printed this" ;;
        close) "$close_window" "$window" && ended "its window was closed" ;;
        term) kill -TERM "$pid" && ended SIGTERM ;;
        interrupt) kill -INT "$pid" && ended SIGINT ;;
        *) fail "unknown command" ;;
    esac
done <"$script"

line="(the end)"
! running || { kill -TERM "$pid" && ended SIGTERM; }
! grep -E '^error|cannot run' "$out/game.log" >/dev/null || fail "the game reported an error"
