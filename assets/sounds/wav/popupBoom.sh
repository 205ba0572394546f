# A reward bursting onto the screen: a soft low boom under a bright cymbal-like shimmer.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/boom.wav" synth 0.5 sine 110:45 fade q 0.005 0.5 0.4
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/air.wav" synth 0.5 pinknoise highpass 2500 fade q 0.005 0.5 0.45
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/chime.wav" synth 0.6 pluck C6 pluck G6 fade q 0 0.6 0.5
"${SOX[@]}" -m -v 0.9 "$WORK/boom.wav" -v 0.25 "$WORK/air.wav" -v 0.4 "$WORK/chime.wav" -b 16 "$OUT" reverb 20 gain -n -2
