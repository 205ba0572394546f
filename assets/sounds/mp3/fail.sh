# What plays in place of a sound whose file is missing: a short, soft "bonk", clearly a stand-in.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 0.18 square 330:165 synth 0.18 sine mix 165 gain -6 \
    lowpass 1200 fade h 0 0.18 0.12 gain -n -6
