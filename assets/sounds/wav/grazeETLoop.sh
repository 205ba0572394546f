# The crackle of electrified tiles: a bright electric buzz with a fast flutter, looping.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 2.0 square 60 sine 180 tremolo 24 70 highpass 200 lowpass 3000 gain -n -12
