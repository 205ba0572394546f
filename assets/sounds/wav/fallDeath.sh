# The runner drops out of the bottom of the screen: a long falling whistle.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 0.9 sine 1400:180 synth 0.9 triangle mix 700:90 \
    fade h 0.01 0.9 0.3 gain -n -6
