# Going back or closing: two falling notes.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/one.wav" synth 0.08 triangle 880 fade h 0 0.08 0.05
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/two.wav" synth 0.12 triangle 587 fade h 0 0.12 0.09
"${SOX[@]}" "$WORK/one.wav" "$WORK/two.wav" -b 16 "$OUT" gain -n -4
