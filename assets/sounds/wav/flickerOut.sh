# Frames flickering off: buzzes that fall away.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/buzz.wav" synth 0.05 sawtooth 120:70 lowpass 1500 fade h 0 0.05 0.02 pad 0 0.05
"${SOX[@]}" "$WORK/buzz.wav" "$WORK/buzz.wav" "$WORK/buzz.wav" -b 16 "$OUT" fade t 0 0.3 0.25 gain -n -8
