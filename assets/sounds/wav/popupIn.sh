# A pop-up opening: a bubbly upward sweep with a two-note sparkle on top.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/sweep.wav" synth 0.2 sine 260:820 synth 0.2 triangle mix 520:1640 \
    fade h 0.005 0.2 0.08
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/sparkle.wav" synth 0.07 sine 0 gain -90 : \
    synth 0.09 pluck %15 fade h 0 0.09 0.05 : synth 0.12 pluck %22 fade h 0 0.12 0.1
"${SOX[@]}" -m -v 0.7 "$WORK/sweep.wav" -v 0.5 "$WORK/sparkle.wav" -b 16 "$OUT" reverb 10 gain -n -3
