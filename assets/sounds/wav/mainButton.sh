# The main menu's buttons sliding in: a short bright swoosh with a pop.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/swoosh.wav" synth 0.3 pinknoise highpass 1500 fade q 0.05 0.3 0.2
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/pop.wav" synth 0.08 sine 900:1400 fade h 0 0.08 0.06 pad 0.2 0
"${SOX[@]}" -m -v 0.6 "$WORK/swoosh.wav" -v 0.6 "$WORK/pop.wav" -b 16 "$OUT" gain -n -4
