# A rising lift's motor: a steady, soft hum of whole cycles so that the loop has no seam.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 1.0 sawtooth 110 synth 1.0 sine mix 220 lowpass 700 tremolo 8 20 gain -n -9
