# The clone landing in the pod: a springy boing on a soft thud.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/thud.wav" synth 0.12 sine 120:50 fade q 0.005 0.12 0.1
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/boing.wav" synth 0.3 sine 300:520 tremolo 18 40 fade q 0.01 0.3 0.2
"${SOX[@]}" -m -v 0.9 "$WORK/thud.wav" -v 0.5 "$WORK/boing.wav" -b 16 "$OUT" gain -n -3
