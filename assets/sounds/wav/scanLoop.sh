# The pod scanner at work: a pulsing electronic beep-hum that loops in whole cycles.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/beam.wav" synth 1.0 square 220 lowpass 1200 tremolo 4 70
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/ping.wav" synth 1.0 sine 1320 tremolo 2 100
"${SOX[@]}" -m -v 0.5 "$WORK/beam.wav" -v 0.2 "$WORK/ping.wav" -b 16 "$OUT" gain -n -10
