# Coins being counted: a fast, light ticking that loops while a balance counts.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/tick.wav" synth 0.018 sine 2400:1800 fade h 0 0.018 0.012 pad 0 0.042
"${SOX[@]}" "$WORK/tick.wav" "$WORK/tick.wav" "$WORK/tick.wav" "$WORK/tick.wav" -b 16 "$OUT" gain -n -6
