# The runner crashes into a lift's side: a heavy knock with a rattle.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/knock.wav" synth 0.22 sine 120:45 fade h 0 0.22 0.18
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/rattle.wav" synth 0.25 whitenoise bandpass 1200 2q tremolo 30 90 \
    fade h 0 0.25 0.2
"${SOX[@]}" -m -v 1.0 "$WORK/knock.wav" -v 0.4 "$WORK/rattle.wav" -b 16 "$OUT" gain -n -3
