# The runner rolls onto a lift: a soft tumbling rumble.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/noise.wav" synth 0.3 brownnoise lowpass 900 tremolo 22 80 fade h 0.01 0.3 0.15
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/tone.wav" synth 0.3 sine 180:120 fade h 0.01 0.3 0.2
"${SOX[@]}" -m -v 0.8 "$WORK/noise.wav" -v 0.5 "$WORK/tone.wav" -b 16 "$OUT" gain -n -6
