# Something unlocked: a metallic click and a two-note chime.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/click.wav" synth 0.05 whitenoise bandpass 3000 2q fade h 0 0.05 0.04
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/c1.wav" synth 0.2 sine 1047 fade q 0 0.2 0.1
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/c2.wav" synth 0.35 sine 1568 fade q 0 0.35 0.25
"${SOX[@]}" "$WORK/click.wav" "$WORK/c1.wav" "$WORK/c2.wav" -b 16 "$OUT" gain -n -4
