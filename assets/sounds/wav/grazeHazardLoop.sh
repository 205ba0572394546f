# The hum of a hazard cluster ahead: a low, wavering buzz that loops without a click.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 2.0 sawtooth 110 sine 113 tremolo 6 60 lowpass 900 gain -n -10
