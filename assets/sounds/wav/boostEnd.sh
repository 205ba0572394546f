# The boost brakes: the jet winds down.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/air.wav" synth 0.5 pinknoise bandpass 900 1.5q fade h 0 0.5 0.45
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/hum.wav" synth 0.5 sawtooth 220:70 lowpass 900 fade h 0 0.5 0.4
"${SOX[@]}" -m -v 0.7 "$WORK/air.wav" -v 0.4 "$WORK/hum.wav" -b 16 "$OUT" gain -n -7
