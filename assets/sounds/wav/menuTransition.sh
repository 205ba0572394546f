# A menu sliding away: a soft airy whoosh that rises and falls.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/air.wav" synth 0.45 pinknoise bandpass 1200 1.2q fade q 0.15 0.45 0.25
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/tone.wav" synth 0.45 sine 300:700 fade q 0.1 0.45 0.3
"${SOX[@]}" -m -v 0.8 "$WORK/air.wav" -v 0.2 "$WORK/tone.wav" -b 16 "$OUT" gain -n -4
