# A landing in the perfect zone: the thud with a bright rising sparkle on top.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/thud.wav" synth 0.14 sine 150:60 fade h 0 0.14 0.11 pad 0 0.22
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/sparkle.wav" synth 0.09 pluck %12 fade h 0 0.09 0.05 : \
    synth 0.09 pluck %16 fade h 0 0.09 0.05 : synth 0.18 pluck %19 fade h 0 0.18 0.14
"${SOX[@]}" -m -v 0.8 "$WORK/thud.wav" -v 0.6 "$WORK/sparkle.wav" -b 16 "$OUT" reverb 12 gain -n -4
