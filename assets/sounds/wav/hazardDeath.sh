# The runner is zapped: a buzzing electric crackle that fades away.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/buzz.wav" synth 0.6 square 90 synth 0.6 sawtooth mix 93 tremolo 45 100 \
    lowpass 2500 fade h 0 0.6 0.35
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/crackle.wav" synth 0.6 whitenoise highpass 3000 tremolo 17 100 fade h 0 0.6 0.4
"${SOX[@]}" -m -v 0.7 "$WORK/buzz.wav" -v 0.35 "$WORK/crackle.wav" -b 16 "$OUT" gain -n -4
