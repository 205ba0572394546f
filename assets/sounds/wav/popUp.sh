# A pop-up has settled: a short, bright two-note chime.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/one.wav" synth 0.09 pluck %12 fade h 0 0.09 0.06
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/two.wav" synth 0.16 pluck %19 fade h 0 0.16 0.12
"${SOX[@]}" "$WORK/one.wav" "$WORK/two.wav" -b 16 "$OUT" reverb 15 gain -n -4
