# A hazard cluster is close: three quick rising two-tone beeps, bright but not harsh, so that they
# cut through the music without masking it.
for i in 1 2 3; do
    "${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/hi$i.wav" synth 0.12 square 880:990 lowpass 2600 fade h 0.005 0.12 0.03
    "${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/lo$i.wav" synth 0.12 square 660:740 lowpass 2400 fade h 0.005 0.12 0.03
    "${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/gap$i.wav" trim 0 0.16
done
"${SOX[@]}" "$WORK/lo1.wav" "$WORK/hi1.wav" "$WORK/gap1.wav" "$WORK/lo2.wav" "$WORK/hi2.wav" "$WORK/gap2.wav" \
    "$WORK/lo3.wav" "$WORK/hi3.wav" -b 16 "$OUT" gain -n -6
