# The clone dropping out of the pod: a falling whistle ending in a soft thump.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/fall.wav" synth 0.45 sine 1200:200 fade q 0.02 0.45 0.1 pad 0 0.15
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/thump.wav" synth 0.15 sine 90:45 fade q 0.005 0.15 0.12 pad 0.45 0
"${SOX[@]}" -m -v 0.6 "$WORK/fall.wav" -v 0.9 "$WORK/thump.wav" -b 16 "$OUT" gain -n -3
