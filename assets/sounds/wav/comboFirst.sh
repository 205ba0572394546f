# A streak begins: a rising three-note arpeggio with a bright shimmer on top.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.08 pluck %7 fade h 0 0.08 0.05
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.08 pluck %11 fade h 0 0.08 0.05
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/c.wav" synth 0.26 pluck %14 fade h 0 0.26 0.2
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav" "$WORK/arp.wav"
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/shine.wav" synth 0.42 sine 2200:3400 fade h 0.02 0.42 0.3 gain -18
"${SOX[@]}" -m "$WORK/arp.wav" "$WORK/shine.wav" -b 16 "$OUT" reverb 20 gain -n -4
