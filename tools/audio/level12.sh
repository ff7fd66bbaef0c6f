# Level 12's effects, the circus; sourced by make_audio.sh, which defines sox, hz, tone, pluck_seq and ogg.
mkdir -p "$OUT/Level12"

# Drumroll: a snare roll swelling to a cymbal.
sox -n -r $RATE -c 1 "$WORK/l12_roll.wav" synth 1.2 whitenoise tremolo 28 100 bandpass 2000 1500 fade t 0.8 1.2 0.05 vol 0.5
sox -n -r $RATE -c 1 "$WORK/l12_cym.wav" synth 0.8 whitenoise highpass 5000 fade q 0.001 0.8 0.7 vol 0.5
sox "$WORK/l12_roll.wav" "$WORK/l12_cym.wav" "$WORK/l12_drumroll.wav"
ogg "$WORK/l12_drumroll.wav" Level12/Drumroll

# Roar: a lion, deep and rough.
sox -n -r $RATE -c 1 "$WORK/l12_roar.wav" synth 1.1 sawtooth 90-60 brownnoise mix tremolo 30 70 lowpass 600 fade q 0.1 1.1 0.5 vol 0.9
ogg "$WORK/l12_roar.wav" Level12/Roar

# Crack: a chair's legs splintering.
sox -n -r $RATE -c 1 "$WORK/l12_c.wav" synth 0.04 whitenoise lowpass 4000 fade q 0.001 0.04 0.03
sox "$WORK/l12_c.wav" "$WORK/l12_c.wav" "$WORK/l12_c.wav" "$WORK/l12_crack.wav" pad 0 0.3
ogg "$WORK/l12_crack.wav" Level12/Crack

# Purr: a low rolling rumble.
sox -n -r $RATE -c 1 "$WORK/l12_purr.wav" synth 1.0 brownnoise tremolo 24 90 lowpass 300 fade q 0.1 1.0 0.3 vol 0.8
ogg "$WORK/l12_purr.wav" Level12/Purr

# Whee: a falling slide whistle.
sox -n -r $RATE -c 1 "$WORK/l12_whee.wav" synth 0.8 sine 1800-300 fade q 0.02 0.8 0.1 vol 0.5
ogg "$WORK/l12_whee.wav" Level12/Whee

# Slip: a banana skin, a quick zip up then a skid.
sox -n -r $RATE -c 1 "$WORK/l12_zip.wav" synth 0.15 sine 400-2000 fade q 0.01 0.15 0.03 vol 0.5
sox -n -r $RATE -c 1 "$WORK/l12_skid.wav" synth 0.3 pinknoise bandpass 2500 1000 fade q 0.01 0.3 0.2 vol 0.5
sox "$WORK/l12_zip.wav" "$WORK/l12_skid.wav" "$WORK/l12_slip.wav"
ogg "$WORK/l12_slip.wav" Level12/Slip

# Achoo: Kelo's sneeze, a breath in and a burst.
sox -n -r $RATE -c 1 "$WORK/l12_in.wav" synth 0.5 pinknoise bandpass 1200 800 fade t 0.4 0.5 0.02 vol 0.4
sox -n -r $RATE -c 1 "$WORK/l12_out.wav" synth 0.5 whitenoise sine mix 220-110 lowpass 3000 fade q 0.002 0.5 0.4 vol 0.9
sox "$WORK/l12_in.wav" "$WORK/l12_out.wav" "$WORK/l12_achoo.wav"
ogg "$WORK/l12_achoo.wav" Level12/Achoo

# Cheer: the crowd, a wash of noise under a fanfare of plucks.
sox -n -r $RATE -c 1 "$WORK/l12_crowd.wav" synth 1.4 pinknoise bandpass 1000 900 tremolo 5 40 fade t 0.2 1.4 0.6 vol 0.35
pluck_seq "$WORK/l12_fan.wav" 0.12 67 72 76 79 84
sox -m "$WORK/l12_crowd.wav" "$WORK/l12_fan.wav" "$WORK/l12_cheer.wav"
ogg "$WORK/l12_cheer.wav" Level12/Cheer

# Circus: the ring's own music, an oom-pah march in C, 132 bpm, four bars that loop.
circus_bass=() circus_chords=()
for root in 48 43 48 43 41 43 48 48; do
    i=${#circus_bass[@]}
    sox -n -r $RATE -c 1 "$WORK/cb_$i.wav" synth 0.227 triangle "$(hz $root)" fade q 0.005 0.227 0.1 vol 0.8
    tone "$WORK/cc_raw_$i.wav" 0.227 square $((root + 16)) $((root + 19)) $((root + 24))
    sox "$WORK/cc_raw_$i.wav" "$WORK/cc_$i.wav" lowpass 1800 fade q 0.005 0.227 0.12 vol 0.3
    sox -n -r $RATE -c 1 "$WORK/cr_$i.wav" trim 0 0.227
    circus_bass+=("$WORK/cb_$i.wav" "$WORK/cr_$i.wav")
    circus_chords+=("$WORK/cr_$i.wav" "$WORK/cc_$i.wav")
done
sox "${circus_bass[@]}" "$WORK/circus_bass.wav"
sox "${circus_chords[@]}" "$WORK/circus_chords.wav"
pluck_seq "$WORK/circus_tune.wav" 0.227 72 76 79 76 72 - 71 74   77 74 71 - 72 76 79 84   81 77 72 77 79 74 71 74   72 - 79 - 72 - - -
sox -m -v 0.5 "$WORK/circus_bass.wav" -v 0.4 "$WORK/circus_chords.wav" -v 0.5 "$WORK/circus_tune.wav" "$WORK/circus.wav" reverb 20 trim 0 7.26
ogg "$WORK/circus.wav" Level12/Circus
