# The runner lands on a roof: a dull, padded thud.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/thud.wav" synth 0.14 sine 150:60 fade h 0 0.14 0.11
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/scuff.wav" synth 0.06 pinknoise lowpass 1800 fade h 0 0.06 0.05 pad 0 0.08
"${SOX[@]}" -m -v 0.9 "$WORK/thud.wav" -v 0.35 "$WORK/scuff.wav" -b 16 "$OUT" gain -n -4
