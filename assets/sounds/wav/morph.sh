# A clone taking shape in the pod: a bubbling upward shimmer.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/sweep.wav" synth 0.9 sine 220:880 tremolo 14 60 fade q 0.05 0.9 0.3
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/sparkle.wav" synth 0.9 sine 1760:2640 tremolo 22 80 fade q 0.3 0.9 0.3
"${SOX[@]}" -m -v 0.7 "$WORK/sweep.wav" -v 0.25 "$WORK/sparkle.wav" -b 16 "$OUT" gain -n -4
