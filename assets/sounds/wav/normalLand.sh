# A landing on a perfect-landing tower outside its zone: the thud with one flat, short note.
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/thud.wav" synth 0.14 sine 150:60 fade h 0 0.14 0.11
"${SOX[@]}" -n -r $RATE -c 1 -b 16 "$WORK/note.wav" synth 0.12 triangle %3 fade h 0 0.12 0.09
"${SOX[@]}" -m -v 0.9 "$WORK/thud.wav" -v 0.4 "$WORK/note.wav" -b 16 "$OUT" gain -n -5
