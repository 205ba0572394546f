# A coin taken: two bright bell notes a fifth apart, short enough to repeat quickly.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.05 sine 1975 fade h 0 0.05 0.04
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.12 sine 2637 fade h 0.002 0.12 0.1
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" -b 16 "$OUT" gain -n -6
