# Level 8's effects, the desert; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level8"

# Paper: the postcard flutters in, a burst of soft crackle.
sox -n -r $RATE -c 1 "$WORK/l8_paper.wav" synth 0.5 pinknoise tremolo 18 90 bandpass 3000 1500 fade q 0.02 0.5 0.2 vol 0.6
ogg "$WORK/l8_paper.wav" Level8/Paper

# Whoosh: a gust of wind rising and falling.
sox -n -r $RATE -c 1 "$WORK/l8_whoosh.wav" synth 0.9 noise bandpass 800 600 fade t 0.35 0.9 0.5 vol 0.7
ogg "$WORK/l8_whoosh.wav" Level8/Whoosh

# Chomp: two quick crunchy bites.
sox -n -r $RATE -c 1 "$WORK/l8_bite.wav" synth 0.09 brownnoise lowpass 1800 fade q 0.005 0.09 0.05
sox "$WORK/l8_bite.wav" "$WORK/l8_bite.wav" "$WORK/l8_chomp.wav" pad 0 0.05
sox "$WORK/l8_chomp.wav" "$WORK/l8_chomp2.wav" repeat 1
ogg "$WORK/l8_chomp2.wav" Level8/Chomp

# Sizzle: hissing steam with a rising whistle.
sox -n -r $RATE -c 1 "$WORK/l8_hiss.wav" synth 1.0 whitenoise highpass 4000 fade q 0.05 1.0 0.4 vol 0.5
sox -n -r $RATE -c 1 "$WORK/l8_whistle.wav" synth 1.0 sine 1200-2400 fade q 0.1 1.0 0.3 vol 0.25
sox -m "$WORK/l8_hiss.wav" "$WORK/l8_whistle.wav" "$WORK/l8_sizzle.wav"
ogg "$WORK/l8_sizzle.wav" Level8/Sizzle

# Snap: a sharp crack and a falling boing.
sox -n -r $RATE -c 1 "$WORK/l8_crack.wav" synth 0.06 whitenoise fade q 0.001 0.06 0.04
sox -n -r $RATE -c 1 "$WORK/l8_fall.wav" synth 0.5 sine 600-150 fade q 0.01 0.5 0.2 vol 0.6
sox "$WORK/l8_crack.wav" "$WORK/l8_fall.wav" "$WORK/l8_snap.wav"
ogg "$WORK/l8_snap.wav" Level8/Snap

# Tune: a little harmonica melody, reedy squares through a low-pass.
for n in 67 71 74 71 76 74; do
    sox -n -r $RATE -c 1 "$WORK/l8_h_$n.wav" synth 0.22 square "$(hz $n)" square "$(hz $((n + 12)))" lowpass 1600 tremolo 6 30 fade q 0.02 0.22 0.05 vol 0.35
done
sox "$WORK"/l8_h_67.wav "$WORK"/l8_h_71.wav "$WORK"/l8_h_74.wav "$WORK"/l8_h_71.wav "$WORK"/l8_h_76.wav "$WORK"/l8_h_74.wav "$WORK/l8_tune.wav"
ogg "$WORK/l8_tune.wav" Level8/Tune

# Snore: a low rumble in, a whistle out.
sox -n -r $RATE -c 1 "$WORK/l8_in.wav" synth 0.7 brownnoise tremolo 30 80 lowpass 400 fade q 0.2 0.7 0.2
sox -n -r $RATE -c 1 "$WORK/l8_out.wav" synth 0.5 sine 900-700 fade q 0.1 0.5 0.2 vol 0.3
sox "$WORK/l8_in.wav" "$WORK/l8_out.wav" "$WORK/l8_snore.wav"
ogg "$WORK/l8_snore.wav" Level8/Snore

# Thud: a dull knock into the sand.
sox -n -r $RATE -c 1 "$WORK/l8_thud.wav" synth 0.35 sine 120-50 brownnoise mix fade q 0.002 0.35 0.25 lowpass 500
ogg "$WORK/l8_thud.wav" Level8/Thud

# Ding: a bright bell for the real oasis.
tone "$WORK/l8_ding.wav" 0.9 sine 88 100
sox "$WORK/l8_ding.wav" "$WORK/l8_ding2.wav" fade q 0.003 0.9 0.85 vol 0.5
ogg "$WORK/l8_ding2.wav" Level8/Ding

# Gust: the sandstorm arriving, a rising roar of wind.
sox -n -r $RATE -c 1 "$WORK/l8_gust.wav" synth 1.4 brownnoise bandpass 600 500 tremolo 3 40 fade t 0.6 1.4 0.5 vol 0.8
ogg "$WORK/l8_gust.wav" Level8/Gust

# Ouch: a springy prick, a quick rising yelp.
sox -n -r $RATE -c 1 "$WORK/l8_ouch.wav" synth 0.4 triangle 300-900 fade q 0.01 0.4 0.15 tremolo 20 40 vol 0.6
ogg "$WORK/l8_ouch.wav" Level8/Ouch

# Flutter: a kite caught by the storm, cloth snapping as it climbs.
sox -n -r $RATE -c 1 "$WORK/l8_flutter.wav" synth 1.4 pinknoise tremolo 18 100 bandpass 900 700 fade q 0.05 1.4 0.4 vol 0.8
ogg "$WORK/l8_flutter.wav" Level8/Flutter

# Melt: a wobbly slide down, a furry heap sagging into a puddle.
sox -n -r $RATE -c 1 "$WORK/l8_melt.wav" synth 0.9 sine 700-120 tremolo 9 70 fade q 0.02 0.9 0.3 vol 0.6
ogg "$WORK/l8_melt.wav" Level8/Melt
