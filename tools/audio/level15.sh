# Level 15's effects, the library; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level15"

# Hmm: a puzzled hum that rises.
sox -n -r $RATE -c 1 "$WORK/l15_hmm.wav" synth 0.6 sine "$(hz 57)"-"$(hz 62)" tremolo 5 30 fade q 0.05 0.6 0.2 vol 0.5
ogg "$WORK/l15_hmm.wav" Level15/Hmm

# Strain: an arm stretched too far, a squeezed rising whine.
sox -n -r $RATE -c 1 "$WORK/l15_strain.wav" synth 1.0 sawtooth "$(hz 60)"-"$(hz 67)" tremolo 11 40 lowpass 1500 fade q 0.05 1.0 0.2 vol 0.35
ogg "$WORK/l15_strain.wav" Level15/Strain

# Meow: a cat, up and down.
sox -n -r $RATE -c 1 "$WORK/l15_me.wav" synth 0.2 sawtooth 500-900 lowpass 2500 fade q 0.02 0.2 0.02 vol 0.4
sox -n -r $RATE -c 1 "$WORK/l15_ow.wav" synth 0.3 sawtooth 900-450 lowpass 2500 fade q 0.01 0.3 0.15 vol 0.4
sox "$WORK/l15_me.wav" "$WORK/l15_ow.wav" "$WORK/l15_meow.wav"
ogg "$WORK/l15_meow.wav" Level15/Meow

# Purr: a sleeping cat's rumble.
sox -n -r $RATE -c 1 "$WORK/l15_purr.wav" synth 1.4 brownnoise tremolo 22 95 lowpass 260 fade q 0.2 1.4 0.4 vol 0.8
ogg "$WORK/l15_purr.wav" Level15/Purr

# Toot: a bright trumpet call, loud enough to shake a bookcase.
tone "$WORK/l15_t1.wav" 0.18 sawtooth 72 79
tone "$WORK/l15_t2.wav" 0.5 sawtooth 76 84
sox "$WORK/l15_t1.wav" "$WORK/l15_t2.wav" "$WORK/l15_toot.wav" lowpass 3000 fade q 0.01 0.68 0.15
ogg "$WORK/l15_toot.wav" Level15/Toot

# Swish: a broom under the sofa, two brushing strokes.
sox -n -r $RATE -c 1 "$WORK/l15_sw.wav" synth 0.3 pinknoise bandpass 3000 2000 fade q 0.08 0.3 0.15 vol 0.6
sox "$WORK/l15_sw.wav" "$WORK/l15_sw.wav" "$WORK/l15_swish.wav" pad 0 0.1
ogg "$WORK/l15_swish.wav" Level15/Swish

# Hop: a little jump, a springy blip.
sox -n -r $RATE -c 1 "$WORK/l15_hop.wav" synth 0.15 sine 300-700 fade q 0.005 0.15 0.05 vol 0.6
ogg "$WORK/l15_hop.wav" Level15/Hop

# Thwack: a racket meets a ball.
sox -n -r $RATE -c 1 "$WORK/l15_thwack.wav" synth 0.12 whitenoise lowpass 2500 fade q 0.001 0.12 0.1 vol 0.8
ogg "$WORK/l15_thwack.wav" Level15/Thwack

# Gasp: a quick breath in, high and surprised.
sox -n -r $RATE -c 1 "$WORK/l15_gasp.wav" synth 0.3 pinknoise highpass 1500 bandpass 2200 800 fade q 0.01 0.3 0.1 vol 0.6
ogg "$WORK/l15_gasp.wav" Level15/Gasp

# Bonk: two heads meeting, a woody knock.
sox -n -r $RATE -c 1 "$WORK/l15_bonk.wav" synth 0.22 sine 480-220 fade q 0.002 0.22 0.18 vol 0.8
ogg "$WORK/l15_bonk.wav" Level15/Bonk

# Click: a lamp switch.
sox -n -r $RATE -c 1 "$WORK/l15_click.wav" synth 0.03 square 2000 fade q 0.001 0.03 0.02 vol 0.5
ogg "$WORK/l15_click.wav" Level15/Click

# Buzz: a bulb flickering before it goes.
sox -n -r $RATE -c 1 "$WORK/l15_buzz.wav" synth 0.6 square 100 tremolo 16 90 lowpass 2000 fade q 0.01 0.6 0.1 vol 0.3
ogg "$WORK/l15_buzz.wav" Level15/Buzz
