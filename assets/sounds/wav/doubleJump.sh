# The second jump in the air: two quick rising chirps, the second higher.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/one.wav" synth 0.08 square 360:900 lowpass 3200 fade h 0.003 0.08 0.04
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/two.wav" synth 0.13 square 540:1500 synth 0.13 sine mix 1080:2400 \
    lowpass 3600 fade h 0.003 0.13 0.08
"${SOX[@]}" "$WORK/one.wav" "$WORK/two.wav" -b 16 "$OUT" reverb 8 gain -n -7
