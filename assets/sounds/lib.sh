# Sound recipe helpers: every sound of the game is made here from sox's synthesiser.
# sox runs with -R (fixed seed, no random dither), so a recipe always gives the same file.
# Recipes are bash scripts sourced with OUT (the WAV file to write) and WORK (a scratch folder).
set -euo pipefail

RATE=44100
SOX=(sox -R -V1)

# Semitones from A4 of a note name such as C4, F#3, Bb2, into SEMITONES (no subshell: songs have
# hundreds of notes).
semitones() {
    local name=$1 letter=${1:0:1} rest=${1:1} base accidental=0
    case $letter in
    C) base=-9 ;; D) base=-7 ;; E) base=-5 ;; F) base=-4 ;; G) base=-2 ;; A) base=0 ;; B) base=2 ;;
    *) echo "unknown note $name" >&2; return 1 ;;
    esac
    case $rest in
    \#*) accidental=1; rest=${rest:1} ;;
    b*) accidental=-1; rest=${rest:1} ;;
    esac
    SEMITONES=$((base + accidental + (rest - 4) * 12))
}

# Milliseconds as sox's seconds, into the variable named first.
seconds() { printf -v "$1" '%d.%03d' $(($2 / 1000)) $(($2 % 1000)); }

# One voice: an instrument and a sequence of NOTE:STEPS tokens ("r" rests), written to a WAV file.
# STEP_MS is the length of one step (an eighth or a sixteenth of the song).
# Instruments: bass, pluck, lead, pad, kick, hat, snare.
voice() {
    local out=$1 instrument=$2 notes=$3 args=() token note steps ms length n third quarter rest
    for token in $notes; do
        note=${token%%:*}
        steps=${token##*:}
        ms=$((steps * STEP_MS))
        seconds length $ms
        seconds third $((ms / 3))
        seconds quarter $((ms / 4))
        [ ${#args[@]} -gt 0 ] && args+=(:)
        if [ "$note" = r ]; then
            args+=(synth "$length" sine 0 gain -90)
            continue
        fi
        case $instrument in
        bass)
            semitones "$note"; n=$SEMITONES
            args+=(synth "$length" triangle "%$n" synth "$length" square mix "%$n" lowpass 700
                   fade h 0.004 "$length" "$third") ;;
        pluck)
            semitones "$note"; n=$SEMITONES
            args+=(synth "$length" pluck "%$n" fade h 0 "$length" "$quarter") ;;
        lead)
            semitones "$note"; n=$SEMITONES
            args+=(synth "$length" square "%$n" synth "$length" triangle mix "%$n" lowpass 2800
                   fade h 0.01 "$length" "$third") ;;
        pad)
            semitones "$note"; n=$SEMITONES
            args+=(synth "$length" sine "%$n" synth "$length" triangle mix "%$((n + 12))"
                   fade h "$quarter" "$length" "$third") ;;
        kick)
            seconds rest $((ms > 140 ? ms - 140 : 0))
            args+=(synth 0.14 sine 160:45 fade h 0 0.14 0.1 pad 0 "$rest") ;;
        snare)
            seconds rest $((ms > 120 ? ms - 120 : 0))
            args+=(synth 0.12 whitenoise synth 0.12 sine mix 190 fade h 0 0.12 0.11 bandpass 1800 1.2q
                   pad 0 "$rest") ;;
        hat)
            seconds rest $((ms > 40 ? ms - 40 : 0))
            args+=(synth 0.04 whitenoise fade h 0 0.04 0.035 highpass 7000 pad 0 "$rest") ;;
        *) echo "unknown instrument $instrument" >&2; return 1 ;;
        esac
    done
    "${SOX[@]}" -n -r $RATE -c 1 -b 16 "$out" "${args[@]}"
}

# Repeats a run of notes N times (songs are written bar by bar).
repeat() {
    local count=$1 notes=$2 out=""
    for ((i = 0; i < count; ++i)); do out+=" $notes"; done
    echo "$out"
}

# Mixes voices (FILE VOLUME pairs) into OUT, with a little room and a normalised level.
# Volumes are relative: they are scaled so that they add up to one, which never clips.
mixdown() {
    local inputs=() total=0 pair
    for ((pair = 2; pair <= $#; pair += 2)); do total=$(awk "BEGIN{print $total + ${!pair}}"); done
    while [ $# -gt 1 ]; do
        inputs+=(-v "$(awk "BEGIN{printf \"%.4f\", $2 / $total}")" "$1")
        shift 2
    done
    "${SOX[@]}" -m "${inputs[@]}" -b 16 "$OUT" gain -4 reverb 18 50 60 gain -n -1.5
}
