# Level 13's effects, the beach; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level13"

# Slump: dry sand sliding down into a heap, a soft hiss that falls away.
sox -n -r $RATE -c 1 "$WORK/l13_slump.wav" synth 0.7 pinknoise lowpass 1800 fade q 0.02 0.7 0.6 vol 0.6
ogg "$WORK/l13_slump.wav" Level13/Slump

# Pinch: a crab's claw snapping shut, a click and a squeak.
sox -n -r $RATE -c 1 "$WORK/l13_click.wav" synth 0.03 whitenoise bandpass 3500 1000 fade q 0.001 0.03 0.02
sox -n -r $RATE -c 1 "$WORK/l13_squeak.wav" synth 0.18 sine 1400-2100 fade q 0.01 0.18 0.05 vol 0.4
sox "$WORK/l13_click.wav" "$WORK/l13_squeak.wav" "$WORK/l13_pinch.wav"
ogg "$WORK/l13_pinch.wav" Level13/Pinch

# Zing: a magnet humming to life, a buzzy rise.
sox -n -r $RATE -c 1 "$WORK/l13_zing.wav" synth 0.6 square 120-480 tremolo 40 60 lowpass 2500 fade q 0.02 0.6 0.1 vol 0.35
ogg "$WORK/l13_zing.wav" Level13/Zing

# Bonk: a wooden handle on a head, hollow.
sox -n -r $RATE -c 1 "$WORK/l13_bonk.wav" synth 0.25 sine 380-190 fade q 0.002 0.25 0.2 vol 0.8
ogg "$WORK/l13_bonk.wav" Level13/Bonk

# Scuttle: little legs on sand, quick ticks.
sox -n -r $RATE -c 1 "$WORK/l13_tick.wav" synth 0.02 whitenoise bandpass 5000 2000 fade q 0.001 0.02 0.015 vol 0.6
sox "$WORK/l13_tick.wav" "$WORK/l13_tick.wav" "$WORK/l13_tick.wav" "$WORK/l13_tick.wav" "$WORK/l13_scuttle.wav" pad 0 0.05
ogg "$WORK/l13_scuttle.wav" Level13/Scuttle

# Lift: a bucket pulled off wet sand, a suck and a pop.
sox -n -r $RATE -c 1 "$WORK/l13_lift.wav" synth 0.2 sine 200-700 fade q 0.01 0.2 0.05 vol 0.6
ogg "$WORK/l13_lift.wav" Level13/Lift

# Pew: a sniff and a wobbling groan at the smell.
sox -n -r $RATE -c 1 "$WORK/l13_sniff.wav" synth 0.25 pinknoise highpass 2000 fade q 0.05 0.25 0.05 vol 0.4
sox -n -r $RATE -c 1 "$WORK/l13_groan.wav" synth 0.7 sawtooth "$(hz 55)" sawtooth "$(hz 56)" tremolo 6 60 lowpass 1000 fade q 0.05 0.7 0.3 vol 0.4
sox "$WORK/l13_sniff.wav" "$WORK/l13_groan.wav" "$WORK/l13_pew.wav"
ogg "$WORK/l13_pew.wav" Level13/Pew

# Drip: ice cream melting, three falling plops.
sox -n -r $RATE -c 1 "$WORK/l13_plop.wav" synth 0.12 sine 1100-300 fade q 0.002 0.12 0.1 vol 0.6
sox "$WORK/l13_plop.wav" "$WORK/l13_plop.wav" "$WORK/l13_plop.wav" "$WORK/l13_drip.wav" pad 0 0.2
ogg "$WORK/l13_drip.wav" Level13/Drip

# Pop: a crab moving house, a round cork pop.
sox -n -r $RATE -c 1 "$WORK/l13_pop.wav" synth 0.1 sine 600-1500 fade q 0.002 0.1 0.06 vol 0.7
ogg "$WORK/l13_pop.wav" Level13/Pop

# TaDa: a castle comes out of the bucket, two bright chords.
tone "$WORK/l13_ta.wav" 0.15 triangle 72 76 79
tone "$WORK/l13_da.wav" 0.5 triangle 77 81 84
sox "$WORK/l13_ta.wav" "$WORK/l13_da.wav" "$WORK/l13_tada.wav" fade q 0.005 0.65 0.3
ogg "$WORK/l13_tada.wav" Level13/TaDa

# Fanfare: the judge's cup, a rising trumpet call.
pluck_seq "$WORK/l13_fan_p.wav" 0.14 67 72 76 79 - 84
sox -n -r $RATE -c 1 "$WORK/l13_fan_b.wav" synth 0.84 sawtooth "$(hz 60)" lowpass 1200 fade q 0.02 0.84 0.3 vol 0.25
sox -m "$WORK/l13_fan_p.wav" "$WORK/l13_fan_b.wav" "$WORK/l13_fanfare.wav"
ogg "$WORK/l13_fanfare.wav" Level13/Fanfare
