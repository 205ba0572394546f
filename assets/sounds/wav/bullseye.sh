# Through the portal: a rising sweep that lands on a bright chord.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/a.wav" synth 0.18 sine 400:1600 fade h 0.01 0.18 0.02
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/b.wav" synth 0.45 sine 1047 sine 1319 sine 1568 fade h 0.005 0.45 0.35
"${SOX[@]}" "$WORK/a.wav" "$WORK/b.wav" -b 16 "$OUT" gain -n -6
