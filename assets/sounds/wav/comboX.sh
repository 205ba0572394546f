# A streak grows: a quick two-note chirp a step higher than the streak's first sound.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.07 pluck %14 fade h 0 0.07 0.04
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.18 pluck %19 fade h 0 0.18 0.14
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" -b 16 "$OUT" reverb 15 gain -n -5
