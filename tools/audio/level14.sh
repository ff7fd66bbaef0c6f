# Level 14's effects, Mimi's garden; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level14"

# Achoo: a breath in, then a sneeze burst.
sox -n -r $RATE -c 1 "$WORK/l14_ah.wav" synth 0.35 pinknoise highpass 1500 fade q 0.2 0.35 0.02 vol 0.3
sox -n -r $RATE -c 1 "$WORK/l14_choo.wav" synth 0.3 whitenoise bandpass 2500 1800 fade q 0.005 0.3 0.25 vol 0.8
sox "$WORK/l14_ah.wav" "$WORK/l14_choo.wav" "$WORK/l14_achoo.wav"
ogg "$WORK/l14_achoo.wav" Level14/Achoo

# Grunt: a low strained hum while tugging.
sox -n -r $RATE -c 1 "$WORK/l14_grunt.wav" synth 0.9 sawtooth "$(hz 45)" sawtooth "$(hz 46)" tremolo 9 50 lowpass 700 fade q 0.05 0.9 0.2 vol 0.5
ogg "$WORK/l14_grunt.wav" Level14/Grunt

# Bleat: a goat's wobbling maa.
sox -n -r $RATE -c 1 "$WORK/l14_bleat.wav" synth 0.6 sawtooth "$(hz 62)" tremolo 18 80 lowpass 1800 fade q 0.03 0.6 0.2 vol 0.5
ogg "$WORK/l14_bleat.wav" Level14/Bleat

# Rip: leaves torn off, a quick noise sweep.
sox -n -r $RATE -c 1 "$WORK/l14_rip.wav" synth 0.25 whitenoise highpass 1200 fade q 0.002 0.25 0.1 vol 0.7
ogg "$WORK/l14_rip.wav" Level14/Rip

# Slurp: soup sipped, a rising gurgle.
sox -n -r $RATE -c 1 "$WORK/l14_slurp.wav" synth 0.45 sine 180-520 tremolo 22 70 fade q 0.02 0.45 0.1 vol 0.6
ogg "$WORK/l14_slurp.wav" Level14/Slurp

# Hot: a yelp up high and a fanning pant.
sox -n -r $RATE -c 1 "$WORK/l14_yelp.wav" synth 0.22 sine 900-1600 fade q 0.01 0.22 0.05 vol 0.5
sox -n -r $RATE -c 1 "$WORK/l14_pant.wav" synth 0.5 pinknoise tremolo 8 90 highpass 800 fade q 0.02 0.5 0.1 vol 0.4
sox "$WORK/l14_yelp.wav" "$WORK/l14_pant.wav" "$WORK/l14_hot.wav"
ogg "$WORK/l14_hot.wav" Level14/Hot

# Sizzle: a thermometer in hot cocoa, a short fizz rising.
sox -n -r $RATE -c 1 "$WORK/l14_sizzle.wav" synth 0.5 whitenoise highpass 4000 tremolo 30 40 fade q 0.01 0.5 0.2 vol 0.4
ogg "$WORK/l14_sizzle.wav" Level14/Sizzle

# Yuck: a bitter taste, a falling groan.
sox -n -r $RATE -c 1 "$WORK/l14_yuck.wav" synth 0.6 sawtooth 300-140 lowpass 1200 tremolo 12 40 fade q 0.02 0.6 0.2 vol 0.5
ogg "$WORK/l14_yuck.wav" Level14/Yuck

# Flump: a heavy blanket landing, soft and low.
sox -n -r $RATE -c 1 "$WORK/l14_flump.wav" synth 0.35 brownnoise lowpass 500 fade q 0.005 0.35 0.3 vol 0.9
ogg "$WORK/l14_flump.wav" Level14/Flump
