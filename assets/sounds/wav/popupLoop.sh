# A mission banner on screen: a soft, loopable shimmer of two alternating notes.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.25 sine 1047 fade h 0.02 0.25 0.1
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.25 sine 1319 fade h 0.02 0.25 0.1
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" -b 16 "$OUT" tremolo 8 40 gain -n -10
