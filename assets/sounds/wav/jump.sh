# The runner jumps: a short, springy upward chirp.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 0.16 square 240:720 synth 0.16 sine mix 480:1440 lowpass 3000 \
    fade h 0.004 0.16 0.1 gain -n -7
