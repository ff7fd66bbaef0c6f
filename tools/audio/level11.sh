# Level 11's effects, the school day; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level11"

# Bell: the school bell, a ringing two-tone trill.
sox -n -r $RATE -c 1 "$WORK/l11_bell.wav" synth 1.0 sine 1320 sine 1760 tremolo 22 90 fade q 0.01 1.0 0.4 vol 0.35
ogg "$WORK/l11_bell.wav" Level11/Bell

# Snap: a pencil lead breaking, a tiny dry crack.
sox -n -r $RATE -c 1 "$WORK/l11_snap.wav" synth 0.05 whitenoise highpass 3000 fade q 0.001 0.05 0.04 vol 0.8
ogg "$WORK/l11_snap.wav" Level11/Snap

# Gnaw: a beaver's teeth, fast chattering scrapes.
sox -n -r $RATE -c 1 "$WORK/l11_gnaw.wav" synth 1.0 brownnoise tremolo 16 100 bandpass 1800 1000 fade q 0.02 1.0 0.1 vol 0.7
ogg "$WORK/l11_gnaw.wav" Level11/Gnaw

# Grind: a sharpener turning.
sox -n -r $RATE -c 1 "$WORK/l11_grind.wav" synth 0.9 pinknoise tremolo 8 70 bandpass 2500 1200 fade q 0.02 0.9 0.1 vol 0.6
ogg "$WORK/l11_grind.wav" Level11/Grind

# Pop: a swollen model bursting, louder than a bubble.
sox -n -r $RATE -c 1 "$WORK/l11_pop.wav" synth 0.25 whitenoise lowpass 3000 fade q 0.001 0.25 0.22 vol 0.9
ogg "$WORK/l11_pop.wav" Level11/Pop

# Bubble: foam rising, a string of little blips.
for i in 0 1 2 3 4 5; do
    sox -n -r $RATE -c 1 "$WORK/l11_b$i.wav" synth 0.09 sine $((300 + i * 90))-$((600 + i * 120)) fade q 0.005 0.09 0.05 vol 0.5
done
sox "$WORK"/l11_b0.wav "$WORK"/l11_b1.wav "$WORK"/l11_b2.wav "$WORK"/l11_b3.wav "$WORK"/l11_b4.wav "$WORK"/l11_b5.wav "$WORK/l11_bubble.wav"
ogg "$WORK/l11_bubble.wav" Level11/Bubble

# Crash: a ladder clattering down.
sox -n -r $RATE -c 1 "$WORK/l11_crash.wav" synth 0.7 sine 300 sine 760 whitenoise mix tremolo 12 80 fade q 0.002 0.7 0.5 vol 0.5
ogg "$WORK/l11_crash.wav" Level11/Crash

# Boing: a trampoline spring.
sox -n -r $RATE -c 1 "$WORK/l11_boing.wav" synth 0.6 sine 180-520 tremolo 14 60 fade q 0.005 0.6 0.3 vol 0.6
ogg "$WORK/l11_boing.wav" Level11/Boing

# Cheer: a bright major triad, plucked up and held.
pluck_seq "$WORK/l11_cheer.wav" 0.1 72 76 79 84
sox "$WORK/l11_cheer.wav" "$WORK/l11_cheer2.wav" pad 0 0.3 reverb 40
ogg "$WORK/l11_cheer2.wav" Level11/Cheer

# Giggle: a feather's tickle, quick wobbling notes up and down.
sox -n -r $RATE -c 1 "$WORK/l11_giggle.wav" synth 0.8 triangle 500-800 tremolo 11 90 fade q 0.02 0.8 0.2 vol 0.5
ogg "$WORK/l11_giggle.wav" Level11/Giggle

# Pucker: a sour squeak bending down.
sox -n -r $RATE -c 1 "$WORK/l11_pucker.wav" synth 0.5 square 900-300 lowpass 1500 fade q 0.01 0.5 0.2 vol 0.35
ogg "$WORK/l11_pucker.wav" Level11/Pucker

# Shutter: a camera, click and wind.
sox -n -r $RATE -c 1 "$WORK/l11_shut1.wav" synth 0.04 whitenoise fade q 0.001 0.04 0.03 vol 0.8
sox -n -r $RATE -c 1 "$WORK/l11_shut2.wav" synth 0.3 sawtooth 120-200 lowpass 1200 fade q 0.01 0.3 0.1 vol 0.3
sox "$WORK/l11_shut1.wav" "$WORK/l11_shut2.wav" "$WORK/l11_shutter.wav"
ogg "$WORK/l11_shutter.wav" Level11/Shutter

# Float: balloons carrying her off, a long slide whistle up.
sox -n -r $RATE -c 1 "$WORK/l11_float.wav" synth 1.4 sine 400-1600 tremolo 5 20 fade q 0.05 1.4 0.3 vol 0.5
ogg "$WORK/l11_float.wav" Level11/Float
