# Frames flickering on: three quick electric buzzes.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/buzz.wav" synth 0.05 sawtooth 120 lowpass 1800 fade h 0 0.05 0.02 pad 0 0.05
"${SOX[@]}" "$WORK/buzz.wav" "$WORK/buzz.wav" "$WORK/buzz.wav" -b 16 "$OUT" gain -n -8
