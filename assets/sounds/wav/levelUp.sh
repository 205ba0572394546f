# A level up: a bright rising arpeggio with a shimmer on the last note.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.15 pluck C5 fade q 0 0.15 0.05
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.15 pluck E5 fade q 0 0.15 0.05
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/c.wav" synth 0.15 pluck G5 fade q 0 0.15 0.05
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/d.wav" synth 0.75 pluck C6 tremolo 10 30 fade q 0 0.75 0.5
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav" "$WORK/d.wav" -b 16 "$OUT" gain -n -3
