# A jewel taken: a quick rising arpeggio with a shimmer, richer than a coin.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.06 sine 1319 fade h 0 0.06 0.03
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.06 sine 1661 fade h 0 0.06 0.03
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/c.wav" synth 0.06 sine 1976 fade h 0 0.06 0.03
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/d.wav" synth 0.3 sine 2637 sine 3951 fade h 0.002 0.3 0.25 tremolo 18 40
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav" "$WORK/d.wav" -b 16 "$OUT" gain -n -6
