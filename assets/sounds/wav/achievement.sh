# An achievement is unlocked: a rising major arpeggio that rings out under a soft shimmer.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.12 pluck %7 fade h 0 0.12 0.08
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.12 pluck %11 fade h 0 0.12 0.08
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/c.wav" synth 0.12 pluck %14 fade h 0 0.12 0.08
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/d.wav" synth 0.55 pluck %19 fade h 0 0.55 0.45
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/shine.wav" synth 0.8 sine 2637 sine 3136 tremolo 14 60 fade h 0.05 0.8 0.6 gain -22
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" "$WORK/c.wav" "$WORK/d.wav" "$WORK/arp.wav"
"${SOX[@]}" -m "$WORK/arp.wav" "$WORK/shine.wav" -b 16 "$OUT" reverb 25 gain -n -3
