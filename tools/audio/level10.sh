# Level 10's effects, the camping night; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level10"

# Click: a torch switch.
sox -n -r $RATE -c 1 "$WORK/l10_click.wav" synth 0.03 square 2000 fade q 0.001 0.03 0.02 vol 0.5
ogg "$WORK/l10_click.wav" Level10/Click

# Hoot: an owl, two breathy low notes.
sox -n -r $RATE -c 1 "$WORK/l10_h1.wav" synth 0.35 sine "$(hz 62)" sine "$(hz 62)" pinknoise mix fade t 0.08 0.35 0.15 lowpass 800 vol 0.6
sox -n -r $RATE -c 1 "$WORK/l10_h2.wav" synth 0.6 sine "$(hz 60)-$(hz 58)" fade t 0.1 0.6 0.3 lowpass 800 vol 0.6
sox "$WORK/l10_h1.wav" "$WORK/l10_h2.wav" "$WORK/l10_hoot.wav" pad 0 0.2 reverb 50
ogg "$WORK/l10_hoot.wav" Level10/Hoot

# Chime: fireflies, a sparkle of high plucks.
pluck_seq "$WORK/l10_chime.wav" 0.07 91 96 100 103 108 103
sox "$WORK/l10_chime.wav" "$WORK/l10_chime2.wav" pad 0 0.4 reverb 60
ogg "$WORK/l10_chime2.wav" Level10/Chime

# Hiss: water on embers.
sox -n -r $RATE -c 1 "$WORK/l10_hiss.wav" synth 1.1 whitenoise highpass 2500 fade q 0.01 1.1 0.8 vol 0.55
ogg "$WORK/l10_hiss.wav" Level10/Hiss

# Clink: ice, two glassy pings and a crackle of frost.
tone "$WORK/l10_ping.wav" 0.4 sine 100 107
sox "$WORK/l10_ping.wav" "$WORK/l10_ping2.wav" fade q 0.001 0.4 0.38 vol 0.4
sox -n -r $RATE -c 1 "$WORK/l10_frost.wav" synth 0.6 whitenoise highpass 6000 tremolo 40 90 fade q 0.01 0.6 0.3 vol 0.3
sox "$WORK/l10_ping2.wav" "$WORK/l10_frost.wav" "$WORK/l10_clink.wav"
ogg "$WORK/l10_clink.wav" Level10/Clink

# Strike: a match scraped and flaring.
sox -n -r $RATE -c 1 "$WORK/l10_strike.wav" synth 0.5 whitenoise bandpass 3500 2500 fade q 0.005 0.5 0.35 vol 0.5
ogg "$WORK/l10_strike.wav" Level10/Strike

# Roar: a low growl rising.
sox -n -r $RATE -c 1 "$WORK/l10_roar.wav" synth 1.0 sawtooth 70-110 brownnoise mix tremolo 22 60 lowpass 700 fade q 0.05 1.0 0.4 vol 0.8
ogg "$WORK/l10_roar.wav" Level10/Roar

# Squish: a heavy soft sit-down.
sox -n -r $RATE -c 1 "$WORK/l10_squish.wav" synth 0.5 sine 200-60 brownnoise mix lowpass 600 fade q 0.01 0.5 0.3 vol 0.8
ogg "$WORK/l10_squish.wav" Level10/Squish

# Yum: a happy "mm" up a third.
sox -n -r $RATE -c 1 "$WORK/l10_yum.wav" synth 0.5 triangle "$(hz 60)-$(hz 64)" lowpass 1000 fade q 0.05 0.5 0.2 vol 0.6
ogg "$WORK/l10_yum.wav" Level10/Yum

# Splash: water thrown up and falling back.
sox -n -r $RATE -c 1 "$WORK/l10_splash.wav" synth 0.8 pinknoise bandpass 1500 1200 fade q 0.005 0.8 0.6 vol 0.7
ogg "$WORK/l10_splash.wav" Level10/Splash

# Squeak: a boot on the line, a rubbery chirp.
sox -n -r $RATE -c 1 "$WORK/l10_squeak.wav" synth 0.25 sine 900-1400 tremolo 30 50 fade q 0.01 0.25 0.08 vol 0.5
ogg "$WORK/l10_squeak.wav" Level10/Squeak
