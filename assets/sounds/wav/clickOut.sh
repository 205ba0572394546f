# A button let go: the press sound turned upward.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/tone.wav" synth 0.07 sine 650:1500 fade h 0 0.07 0.06
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/tick.wav" synth 0.012 whitenoise highpass 3000 fade h 0 0.012 0.01 pad 0 0.058
"${SOX[@]}" -m -v 0.8 "$WORK/tone.wav" -v 0.3 "$WORK/tick.wav" -b 16 "$OUT" gain -n -3
