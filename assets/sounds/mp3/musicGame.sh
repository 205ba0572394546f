# The run's loop: a bright, driving tune in F major at 140 beats a minute, sixteenth-note hats.
# Eight bars, F - C - Dm - Bb twice; the melody climbs in the second half.
STEP_MS=107 # one sixteenth note at 140 bpm

bar_bass() { echo "$1:2 $1:2 $2:2 $1:2 $1:2 $2:2 $1:2 $2:2"; }
bass="$(bar_bass F2 F3) $(bar_bass C2 C3) $(bar_bass D2 D3) $(bar_bass Bb1 Bb2)"
bass="$bass $bass"

stab() { echo "r:2 $1:2 r:2 $1:2 r:2 $1:2 r:2 $1:2"; }
top="$(stab C5) $(stab C5) $(stab D5) $(stab D5)"
mid="$(stab A4) $(stab G4) $(stab A4) $(stab Bb4)"
low="$(stab F4) $(stab E4) $(stab F4) $(stab F4)"

melody="F5:4 A5:2 C6:2 A5:2 F5:2 G5:4 E5:4 G5:2 C6:2 E6:4 r:4"
melody="$melody D6:4 C6:2 A5:2 F5:4 A5:2 D6:2 Bb5:2 A5:2 G5:2 F5:2 D5:4 r:4"
melody="$melody F5:2 G5:2 A5:2 C6:2 F6:4 E6:2 C6:2 C6:2 D6:2 E6:2 G6:2 E6:4 C6:4"
melody="$melody D6:2 E6:2 F6:4 E6:2 D6:2 A5:4 Bb5:2 A5:2 G5:2 A5:2 F5:8"

kick="$(repeat 16 'C4:4 r:4')"
snare="$(repeat 16 'r:4 C4:4')"
hat="$(repeat 32 'r:2 C4:1 C4:1')"

voice "$WORK/bass.wav" bass "$bass"
voice "$WORK/top.wav" pluck "$top $top"
voice "$WORK/mid.wav" pluck "$mid $mid"
voice "$WORK/low.wav" pluck "$low $low"
voice "$WORK/lead.wav" lead "$melody"
voice "$WORK/kick.wav" kick "$kick"
voice "$WORK/snare.wav" snare "$snare"
voice "$WORK/hat.wav" hat "$hat"
mixdown "$WORK/bass.wav" 0.9 "$WORK/top.wav" 0.3 "$WORK/mid.wav" 0.3 "$WORK/low.wav" 0.3 \
    "$WORK/lead.wav" 0.5 "$WORK/kick.wav" 0.9 "$WORK/snare.wav" 0.35 "$WORK/hat.wav" 0.2
