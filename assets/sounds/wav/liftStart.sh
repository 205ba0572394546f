# A lift starts rising: a latch clunk, then its motor spins up (0.45 s, then the loop takes over).
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/clunk.wav" synth 0.06 brownnoise lowpass 900 fade h 0 0.06 0.05 gain -3
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/spin.wav" synth 0.39 sawtooth 55:110 synth 0.39 sine mix 110:220 lowpass 900 fade h 0.05 0.39 0
"${SOX[@]}" "$WORK/clunk.wav" "$WORK/spin.wav" -b 16 "$OUT" gain -n -6
