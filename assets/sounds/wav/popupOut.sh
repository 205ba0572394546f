# A pop-up closing: the opening sweep turned round, shorter and softer.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 0.18 sine 760:240 synth 0.18 triangle mix 1520:480 \
    fade h 0.004 0.18 0.09 reverb 10 gain -n -5
