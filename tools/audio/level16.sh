# Level 16's effects, the farm; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level16"

# Caw: a crow's rasping call, twice.
sox -n -r $RATE -c 1 "$WORK/l16_ca.wav" synth 0.22 sawtooth 700-520 whitenoise mix lowpass 2600 tremolo 40 50 fade q 0.01 0.22 0.06 vol 0.5
sox "$WORK/l16_ca.wav" "$WORK/l16_ca.wav" "$WORK/l16_caw.wav" pad 0 0.08
ogg "$WORK/l16_caw.wav" Level16/Caw

# Squelch: a boot in deep mud.
sox -n -r $RATE -c 1 "$WORK/l16_squelch.wav" synth 0.3 brownnoise lowpass 700 tremolo 18 80 fade q 0.01 0.3 0.15 vol 0.9
ogg "$WORK/l16_squelch.wav" Level16/Squelch

# Oink: a pig's happy grunt.
sox -n -r $RATE -c 1 "$WORK/l16_oink.wav" synth 0.25 sawtooth 180-140 brownnoise mix lowpass 900 fade q 0.01 0.25 0.08 vol 0.7
ogg "$WORK/l16_oink.wav" Level16/Oink

# Clang: a cowbell, hollow and metallic.
sox -n -r $RATE -c 1 "$WORK/l16_clang.wav" synth 0.7 square 560 square 845 lowpass 3000 fade q 0.001 0.7 0.6 vol 0.35
ogg "$WORK/l16_clang.wav" Level16/Clang

# Moo: a cow, long and low.
sox -n -r $RATE -c 1 "$WORK/l16_moo.wav" synth 0.9 sawtooth "$(hz 43)"-"$(hz 40)" lowpass 700 fade q 0.1 0.9 0.3 vol 0.6
ogg "$WORK/l16_moo.wav" Level16/Moo

# Lick: a big wet slurp.
sox -n -r $RATE -c 1 "$WORK/l16_lick.wav" synth 0.4 pinknoise bandpass 900 600 tremolo 10 80 fade q 0.02 0.4 0.2 vol 0.8
ogg "$WORK/l16_lick.wav" Level16/Lick

# Peck: a beak on the ground, quick taps.
sox -n -r $RATE -c 1 "$WORK/l16_tap.wav" synth 0.03 sine 1800 fade q 0.001 0.03 0.02 vol 0.6
sox "$WORK/l16_tap.wav" "$WORK/l16_tap.wav" "$WORK/l16_tap.wav" "$WORK/l16_peck.wav" pad 0 0.1
ogg "$WORK/l16_peck.wav" Level16/Peck

# Baa: a lamb's wobbly call.
sox -n -r $RATE -c 1 "$WORK/l16_baa.wav" synth 0.6 sawtooth "$(hz 69)" tremolo 14 70 lowpass 2200 fade q 0.03 0.6 0.2 vol 0.5
ogg "$WORK/l16_baa.wav" Level16/Baa

# Slide: slipping back down the ditch, a falling scrape.
sox -n -r $RATE -c 1 "$WORK/l16_slide.wav" synth 0.4 pinknoise lowpass 1500 synth 0.4 sine fmod 500-150 fade q 0.01 0.4 0.1 vol 0.5
ogg "$WORK/l16_slide.wav" Level16/Slide

# Snore: a lamb asleep, a low rumble in and a whistle out.
sox -n -r $RATE -c 1 "$WORK/l16_in.wav" synth 0.6 brownnoise lowpass 400 fade q 0.2 0.6 0.2 vol 0.7
sox -n -r $RATE -c 1 "$WORK/l16_out.wav" synth 0.4 sine 900-600 fade q 0.05 0.4 0.2 vol 0.3
sox "$WORK/l16_in.wav" "$WORK/l16_out.wav" "$WORK/l16_snore.wav"
ogg "$WORK/l16_snore.wav" Level16/Snore

# Burp: a round low belch.
sox -n -r $RATE -c 1 "$WORK/l16_burp.wav" synth 0.4 sawtooth 110-80 tremolo 30 60 lowpass 600 fade q 0.01 0.4 0.15 vol 0.8
ogg "$WORK/l16_burp.wav" Level16/Burp
