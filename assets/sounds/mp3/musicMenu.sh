# The menu's loop: a relaxed, sunny tune in C major at 112 beats a minute.
# Eight bars, C - Am - F - G twice, the melody answering itself in the second half.
STEP_MS=268 # one eighth note at 112 bpm

bar_bass() { echo "$1:2 $1:1 $2:1 $1:2 $2:2"; }
bass="$(bar_bass C2 C3) $(bar_bass A1 A2) $(bar_bass F1 F2) $(bar_bass G1 G2)"
bass="$bass $bass"

# Off-beat chord stabs, three voices.
stab() { echo "r:1 $1:1 r:1 $1:1 r:1 $1:1 r:1 $1:1"; }
top="$(stab G4) $(stab A4) $(stab A4) $(stab B4)"
mid="$(stab E4) $(stab E4) $(stab F4) $(stab G4)"
low="$(stab C4) $(stab C4) $(stab C4) $(stab D4)"

melody="E5:2 G5:2 C6:3 B5:1 A5:2 G5:1 E5:1 C5:2 r:2 F5:2 A5:2 C6:2 A5:1 G5:1 G5:4 B5:2 D6:2"
melody="$melody E5:2 G5:2 C6:3 D6:1 E6:2 D6:1 C6:1 A5:2 r:2 A5:2 G5:2 F5:2 E5:1 D5:1 C5:6 r:2"

drums_kick="$(repeat 8 'C4:2 r:2 C4:2 r:2')"
drums_hat="$(repeat 32 'r:1 C4:1')"

voice "$WORK/bass.wav" bass "$bass"
voice "$WORK/top.wav" pluck "$top $top"
voice "$WORK/mid.wav" pluck "$mid $mid"
voice "$WORK/low.wav" pluck "$low $low"
voice "$WORK/lead.wav" lead "$melody"
voice "$WORK/kick.wav" kick "$drums_kick"
voice "$WORK/hat.wav" hat "$drums_hat"
mixdown "$WORK/bass.wav" 0.9 "$WORK/top.wav" 0.35 "$WORK/mid.wav" 0.35 "$WORK/low.wav" 0.35 \
    "$WORK/lead.wav" 0.45 "$WORK/kick.wav" 0.8 "$WORK/hat.wav" 0.25
