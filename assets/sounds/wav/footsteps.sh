# One pair of running footsteps on a roof: two light taps.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/step.wav" synth 0.035 pinknoise lowpass 2200 synth 0.035 sine mix 220:140 \
    fade h 0 0.035 0.03 pad 0 0.11
"${SOX[@]}" "$WORK/step.wav" "$WORK/step.wav" -b 16 "$OUT" gain -n -12
