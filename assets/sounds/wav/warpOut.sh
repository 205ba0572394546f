# The clone dissolving: a rising zap that thins into noise.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/zap.wav" synth 0.6 sawtooth 200:1600 lowpass 3000 fade q 0.01 0.6 0.35
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/fizz.wav" synth 0.6 whitenoise highpass 4000 fade q 0.2 0.6 0.3
"${SOX[@]}" -m -v 0.5 "$WORK/zap.wav" -v 0.2 "$WORK/fizz.wav" -b 16 "$OUT" gain -n -5
