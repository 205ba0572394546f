# The boost flight: a steady jet whoosh that loops without a seam (whole cycles of its tremolo).
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/air.wav" synth 1.0 pinknoise bandpass 900 1.5q tremolo 4 25
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/hum.wav" synth 1.0 sawtooth 110 synth 1.0 sine mix 220 lowpass 900
"${SOX[@]}" -m -v 0.7 "$WORK/air.wav" -v 0.3 "$WORK/hum.wav" -b 16 "$OUT" gain -n -8
