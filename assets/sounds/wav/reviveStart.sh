# The suit powers up for a boost or a revive: a rising hum that swells.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 0.6 sawtooth 110:440 synth 0.6 sine mix 220:880 lowpass 2400 \
    fade h 0.15 0.6 0.08 reverb 10 gain -n -6
