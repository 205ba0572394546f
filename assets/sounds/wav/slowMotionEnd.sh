# Time speeds up again: a quick rising whoosh.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/whoosh.wav" synth 0.4 pinknoise bandpass 1400 900 fade h 0.2 0.4 0.1
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/rise.wav" synth 0.4 sine 180:880 fade h 0.01 0.4 0.12
"${SOX[@]}" -m -v 0.5 "$WORK/whoosh.wav" -v 0.6 "$WORK/rise.wav" -b 16 "$OUT" gain -n -4
