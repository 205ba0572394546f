# Time slows down for a tutorial step: a long falling whoosh with a low hum under it.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/whoosh.wav" synth 1.2 pinknoise bandpass 900 600 fade h 0.05 1.2 0.6
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/hum.wav" synth 1.2 sine 440:110 fade h 0.02 1.2 0.5
"${SOX[@]}" -m -v 0.5 "$WORK/whoosh.wav" -v 0.6 "$WORK/hum.wav" -b 16 "$OUT" reverb 30 gain -n -4
