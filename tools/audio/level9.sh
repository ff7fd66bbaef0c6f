# Level 9's effects, the city; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level9"

# Horn: two honks of a car horn, a buzzy fifth.
sox -n -r $RATE -c 1 "$WORK/l9_honk.wav" synth 0.22 sawtooth "$(hz 64)" sawtooth "$(hz 71)" lowpass 1400 fade q 0.01 0.22 0.04 vol 0.4
sox "$WORK/l9_honk.wav" "$WORK/l9_honk.wav" "$WORK/l9_horn.wav" pad 0 0.08
ogg "$WORK/l9_horn.wav" Level9/Horn

# Bonk: a hollow knock on the head.
sox -n -r $RATE -c 1 "$WORK/l9_bonk.wav" synth 0.3 sine 520-260 fade q 0.002 0.3 0.25 vol 0.7
ogg "$WORK/l9_bonk.wav" Level9/Bonk

# Rewind: a tape slowing to a stop.
sox -n -r $RATE -c 1 "$WORK/l9_rewind.wav" synth 0.7 square 800-60 lowpass 2000 fade q 0.01 0.7 0.1 vol 0.3
ogg "$WORK/l9_rewind.wav" Level9/Rewind

# Crash: a burst of noise into rattling.
sox -n -r $RATE -c 1 "$WORK/l9_crash.wav" synth 0.9 whitenoise tremolo 25 70 lowpass 5000 fade q 0.002 0.9 0.7 vol 0.7
ogg "$WORK/l9_crash.wav" Level9/Crash

# Clang: a metal bin struck, two inharmonic partials ringing.
sox -n -r $RATE -c 1 "$WORK/l9_clang.wav" synth 0.8 sine 420 sine 1130 sine 1870 fade q 0.001 0.8 0.75 vol 0.4
ogg "$WORK/l9_clang.wav" Level9/Clang

# Pop: a bubble bursting.
sox -n -r $RATE -c 1 "$WORK/l9_pop.wav" synth 0.08 sine 1200-200 whitenoise mix fade q 0.001 0.08 0.06 vol 0.8
ogg "$WORK/l9_pop.wav" Level9/Pop

# Tweet: a whistle trill up.
sox -n -r $RATE -c 1 "$WORK/l9_tweet.wav" synth 0.6 sine 2200-3200 tremolo 14 60 fade q 0.02 0.6 0.15 vol 0.5
ogg "$WORK/l9_tweet.wav" Level9/Tweet

# Beep: the bus horn, low and long.
sox -n -r $RATE -c 1 "$WORK/l9_beep.wav" synth 0.6 sawtooth "$(hz 52)" sawtooth "$(hz 59)" lowpass 900 fade q 0.02 0.6 0.1 vol 0.45
ogg "$WORK/l9_beep.wav" Level9/Beep

# Splat: a soft thump with a wet tail.
sox -n -r $RATE -c 1 "$WORK/l9_splat.wav" synth 0.4 brownnoise lowpass 900 fade q 0.001 0.4 0.35 vol 0.9
ogg "$WORK/l9_splat.wav" Level9/Splat

# Crunch: a carrot bitten, three crisp cracks.
sox -n -r $RATE -c 1 "$WORK/l9_crack.wav" synth 0.07 whitenoise bandpass 2500 1500 fade q 0.001 0.07 0.05
sox "$WORK/l9_crack.wav" "$WORK/l9_crack.wav" "$WORK/l9_crack.wav" "$WORK/l9_crunch.wav" pad 0 0.06
ogg "$WORK/l9_crunch.wav" Level9/Crunch

# Toot: the driver's cheery goodbye, two quick high toots.
sox -n -r $RATE -c 1 "$WORK/l9_toot.wav" synth 0.12 square "$(hz 76)" square "$(hz 81)" lowpass 2200 fade q 0.005 0.12 0.03 vol 0.35
sox "$WORK/l9_toot.wav" "$WORK/l9_toot.wav" "$WORK/l9_toots.wav" pad 0 0.06
ogg "$WORK/l9_toots.wav" Level9/Toot
