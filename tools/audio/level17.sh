# Level 17's effects, the zoo on a hot day; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level17"

# Squish: a donut flattened under a cart.
sox -n -r $RATE -c 1 "$WORK/l17_squish.wav" synth 0.3 brownnoise lowpass 900 tremolo 20 60 fade q 0.005 0.3 0.2 vol 0.8
ogg "$WORK/l17_squish.wav" Level17/Squish

# Creep: a snail's effort, a slow strained creak.
sox -n -r $RATE -c 1 "$WORK/l17_creep.wav" synth 1.4 sawtooth 90-110 tremolo 3 80 lowpass 800 fade q 0.2 1.4 0.3 vol 0.4
ogg "$WORK/l17_creep.wav" Level17/Creep

# Snore: a doze, a deep breath in and a whistle out.
sox -n -r $RATE -c 1 "$WORK/l17_in.wav" synth 0.6 brownnoise lowpass 350 fade q 0.2 0.6 0.2 vol 0.7
sox -n -r $RATE -c 1 "$WORK/l17_out.wav" synth 0.4 sine 1000-700 fade q 0.05 0.4 0.2 vol 0.3
sox "$WORK/l17_in.wav" "$WORK/l17_out.wav" "$WORK/l17_snore.wav"
ogg "$WORK/l17_snore.wav" Level17/Snore

# Heat: the air shimmering, a high wavering tone.
sox -n -r $RATE -c 1 "$WORK/l17_heat.wav" synth 1.0 sine 1200 tremolo 6 60 fade q 0.3 1.0 0.3 vol 0.3
ogg "$WORK/l17_heat.wav" Level17/Heat

# Drip: ice cream running, soft plops.
sox -n -r $RATE -c 1 "$WORK/l17_plop.wav" synth 0.1 sine 900-300 fade q 0.002 0.1 0.08 vol 0.6
sox "$WORK/l17_plop.wav" "$WORK/l17_plop.wav" "$WORK/l17_plop.wav" "$WORK/l17_drip.wav" pad 0 0.25
ogg "$WORK/l17_drip.wav" Level17/Drip

# Sizzle: a sunbeam through a lens, a rising hiss.
sox -n -r $RATE -c 1 "$WORK/l17_sizzle.wav" synth 0.8 whitenoise highpass 3000 tremolo 40 40 fade q 0.2 0.8 0.2 vol 0.4
ogg "$WORK/l17_sizzle.wav" Level17/Sizzle

# Stomp: an elephant's footstep, a low thud.
sox -n -r $RATE -c 1 "$WORK/l17_stomp.wav" synth 0.3 sine 70-40 brownnoise mix lowpass 300 fade q 0.002 0.3 0.25 vol 0.9
ogg "$WORK/l17_stomp.wav" Level17/Stomp

# Trumpet: the elephant's call, a brassy rising blare.
sox -n -r $RATE -c 1 "$WORK/l17_trumpet.wav" synth 0.8 sawtooth "$(hz 58)"-"$(hz 70)" sawtooth "$(hz 65)"-"$(hz 77)" lowpass 2500 tremolo 9 30 fade q 0.05 0.8 0.2 vol 0.4
ogg "$WORK/l17_trumpet.wav" Level17/Trumpet

# Rumble: a big empty tummy.
sox -n -r $RATE -c 1 "$WORK/l17_rumble.wav" synth 0.9 brownnoise tremolo 12 90 lowpass 220 fade q 0.1 0.9 0.3 vol 0.9
ogg "$WORK/l17_rumble.wav" Level17/Rumble

# Sniff: air drawn up a trunk.
sox -n -r $RATE -c 1 "$WORK/l17_sniff.wav" synth 0.4 pinknoise bandpass 1800 1200 fade q 0.1 0.4 0.05 vol 0.6
ogg "$WORK/l17_sniff.wav" Level17/Sniff

# Achoo: an elephant-sized sneeze.
sox -n -r $RATE -c 1 "$WORK/l17_ah.wav" synth 0.3 pinknoise highpass 900 fade q 0.2 0.3 0.02 vol 0.3
sox -n -r $RATE -c 1 "$WORK/l17_choo.wav" synth 0.45 whitenoise lowpass 1800 fade q 0.005 0.45 0.35 vol 0.9
sox "$WORK/l17_ah.wav" "$WORK/l17_choo.wav" "$WORK/l17_achoo.wav"
ogg "$WORK/l17_achoo.wav" Level17/Achoo

# Clink: a china cup on a head.
sox -n -r $RATE -c 1 "$WORK/l17_clink.wav" synth 0.5 sine 2600 sine 3900 fade q 0.001 0.5 0.45 vol 0.4
ogg "$WORK/l17_clink.wav" Level17/Clink
