# A lift lands back in its tower: a short falling whoosh and a soft thud.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/whoosh.wav" synth 0.2 pinknoise lowpass 1800 fade h 0.02 0.2 0.12 gain -8
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/thud.wav" synth 0.16 sine 90:45 fade h 0 0.16 0.12
"${SOX[@]}" "$WORK/whoosh.wav" "$WORK/thud.wav" -b 16 "$OUT" gain -n -4
