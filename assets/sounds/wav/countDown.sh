# The resume countdown: three short beeps half a second apart and a higher "go" tone.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/beep.wav" synth 0.12 square 660 lowpass 2500 fade h 0.005 0.12 0.05 pad 0 0.38
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/go.wav" synth 0.35 square 990 synth 0.35 sine mix 1320 lowpass 3000 \
    fade h 0.005 0.35 0.2
"${SOX[@]}" "$WORK/beep.wav" "$WORK/beep.wav" "$WORK/beep.wav" "$WORK/go.wav" -b 16 "$OUT" gain -n -6
