# The pod's hum while a clone floats in it; loops seamlessly (whole cycles of every partial).
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/hum.wav" synth 2.0 sine 110 sine 165 tremolo 2 30
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/air.wav" synth 2.0 pinknoise lowpass 600 tremolo 1 40
"${SOX[@]}" -m -v 0.8 "$WORK/hum.wav" -v 0.15 "$WORK/air.wav" -b 16 "$OUT" gain -n -10
