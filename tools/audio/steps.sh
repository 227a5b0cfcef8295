# The steps of render.sh. The first two turn $source into $work/raw.wav, the last two master that into $work/done.*.

music_rate=32000
effect_rate=44100
music_loudness=-21   # dB, over the whole piece
effect_loudness=-15  # dB, over the loudest twentieth of a second
highest_peak=-2      # dB; leaves room for the encoder and for resampling
float=(-e floating-point -b 32)
hearing=(highpass 60 treble +4 1500) # roughly how loud each frequency seems
cut_silent_tail=(reverse silence 1 1s 0.1% fade t 0.01 reverse)

# -R makes noise and dither repeatable.
run_sox() { sox -R -V1 "$@"; }

fail() {
    echo "$source: error: $1" >&2
    exit 1
}

# The rest of the source's line that starts with the given word.
setting() { sed -n "s/^\(% \)\?$1 //p" "$source"; }

# measure FILE 'Row of sox stats' [EFFECT...]
measure() { sox "$1" -n "${@:3}" stats 2>&1 | awk -v row="$2" 'index($0, row) == 1 { print $4 }'; }

mix_recipe() {
    local layers=() effects
    while read -ra effects; do
        layers+=("$work/layer${#layers[@]}.wav")
        run_sox -r $effect_rate -c 1 -n "${float[@]}" "${layers[-1]}" "${effects[@]}"
    done < <(grep '^synth ' "$source")
    [ ${#layers[@]} -gt 0 ] || fail "no synth line"
    if grep -nvE '^(synth |mix |level |#|$)' "$source" >&2; then fail "unknown kind of line"; fi
    [ ${#layers[@]} -eq 1 ] || layers=(-m "${layers[@]}")
    read -ra effects <<<"$(setting mix)"
    run_sox "${layers[@]}" "${float[@]}" "$work/raw.wav" "${effects[@]}"
}

# Seconds from the start of a MIDI file to the beat on which its longest track ends.
score_length() {
    midi2abc -f "$1" -mftext | awk '
        /Metatext tempo/ { if (tempo) seconds += ($1 - since) * 60 / tempo; tempo = $5; since = $1 }
        $1 + 0 > last { last = $1 + 0 }
        END { printf "%.4f", seconds + (int(last * 2 + 0.5) / 2 - since) * 60 / tempo }'
}

play_score() {
    abc2midi "$source" -o "$work/score.mid" >"$work/log" || true
    # A warning is nearly always a bar of the wrong length, which would pull the voices apart.
    if grep -E 'Error|Warning' "$work/log" >&2 || [ ! -s "$work/score.mid" ]; then fail "bad score"; fi
    fluidsynth -niq -r $music_rate -g 0.25 -O float -T wav -F "$work/raw.wav" -o synth.chorus.active=0 \
        -o synth.reverb.room-size=0.65 -o synth.reverb.damp=0.3 -o synth.reverb.level=0.7 \
        "$sound_font" "$work/score.mid"
}

# gain_for FILE LOUDNESS TARGET HEADROOM: the gain that reaches the target, unless the peaks allow only less.
gain_for() {
    [ "$2" != -inf ] || fail "it is silent"
    awk -v loudness="$2" -v target="$3" -v level="$(setting level)" -v peak="$(measure "$1" 'Pk lev dB')" \
        -v highest="$4" 'BEGIN { gain = target + level - loudness; print gain < highest - peak ? gain : highest - peak }'
}

master_music() {
    local piece=$work/piece.wav length gain
    if grep -q '^% once' "$source"; then
        run_sox "$work/raw.wav" "$piece" "${cut_silent_tail[@]}"
    else
        # What still rings after the last bar is laid over the first, so the loop has no seam.
        length=$(score_length "$work/score.mid")
        run_sox "$work/raw.wav" "$work/tail.wav" pad 0 1 trim "$length"
        run_sox -m -v 1 "$work/raw.wav" -v 1 "$work/tail.wav" "$piece" trim 0 "$length"
    fi
    gain=$(gain_for "$piece" "$(measure "$piece" 'RMS lev dB' "${hearing[@]}")" $music_loudness $highest_peak)
    run_sox "$piece" -b 16 -t wav - gain "$gain" | oggenc -Q -q 3 -s 1 --ignorelength -o "$work/done.ogg" -
}

master_effect() {
    local effect=$work/effect.wav gain
    run_sox "$work/raw.wav" "$effect" remix - highpass 25 gain -n -6 "${cut_silent_tail[@]}"
    gain=$(gain_for "$effect" "$(measure "$effect" 'RMS Pk dB' pad 0.3 0.3 "${hearing[@]}")" $effect_loudness $highest_peak)
    run_sox "$effect" -b 16 "$work/done.wav" gain "$gain"
}
