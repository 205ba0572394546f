# A plain button click: one soft, short knock.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$OUT" synth 0.05 sine 900:500 fade h 0 0.05 0.04 gain -n -4
