#!/usr/bin/env bash
# Synthesises the game's music and sound effects with sox into assets/Audio/*.ogg.
# Run from anywhere: tools/make_audio.sh [OUT_DIR]. Same script, same files.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
OUT="${1:-$ROOT/assets/Audio}"
RATE=22050
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$OUT"

# Repeatable mode: fixed seeds for noise and plucks, fixed stream serials.
sox() { command sox -R "$@"; }

# MIDI note number to Hz.
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }

# tone FILE SECONDS WAVE NOTE... : the notes sounding together, mixed to mono.
tone() {
    local file=$1 len=$2 wave=$3; shift 3
    local args=()
    for n in "$@"; do args+=("$wave" "$(hz "$n")"); done
    sox -n -r $RATE "$file" synth "$len" "${args[@]}" remix - 2>/dev/null
}

# pluck_seq FILE STEP NOTE... : one plucked note per step; "-" is a rest.
pluck_seq() {
    local file=$1 step=$2; shift 2
    local parts=() i=0
    for n in "$@"; do
        local p="$WORK/p_$$_$i.wav"
        if [ "$n" = "-" ]; then
            sox -n -r $RATE -c 1 "$p" trim 0 "$step"
        else
            sox -n -r $RATE -c 1 "$p" synth "$step" pluck "$(hz "$n")" fade q 0.003 "$step" 0.08
        fi
        parts+=("$p"); i=$((i + 1))
    done
    sox "${parts[@]}" "$file"
    rm -f "${parts[@]}"
}

# loop_fold MIX SECONDS OUT : the mix cut to SECONDS, with what rings on past the cut (a reverb tail)
# laid back over its start, so the loop's seam is as smooth as any other moment.
loop_fold() {
    sox "$1" "$WORK/fold_body.wav" trim 0 "$2"
    sox "$1" "$WORK/fold_tail.wav" trim "$2"
    sox -m "$WORK/fold_body.wav" "$WORK/fold_tail.wav" "$3" trim 0 "$2"
}

# pad_seq FILE SECONDS WAVE FILTER CHORD... : one held chord (quoted MIDI notes) per SECONDS, each
# through the sox effects FILTER and faded in and out so that chord changes and the seam never click.
pad_seq() {
    local file=$1 len=$2 wave=$3 filter=$4; shift 4
    local parts=() i=0
    for chord in "$@"; do
        tone "$WORK/pad_seq_raw.wav" "$len" "$wave" $chord
        sox "$WORK/pad_seq_raw.wav" "$WORK/pad_seq_$i.wav" $filter fade t 0.08 "$len" 0.25
        parts+=("$WORK/pad_seq_$i.wav"); i=$((i + 1))
    done
    sox "${parts[@]}" "$file"
    rm -f "${parts[@]}"
}

# hits FILE STEP PATTERN SYNTH... : a drum part, one hit of the sox synth line SYNTH at each "x" of
# PATTERN and a rest at each ".", a step each.
hits() {
    local file=$1 step=$2 pattern=$3; shift 3
    sox -n -r $RATE -c 1 "$WORK/hit_raw.wav" synth "$@"
    sox "$WORK/hit_raw.wav" "$WORK/hit.wav" pad 0 "$step" trim 0 "$step"
    sox -n -r $RATE -c 1 "$WORK/hit_rest.wav" trim 0 "$step"
    local parts=() i
    for ((i = 0; i < ${#pattern}; i++)); do
        if [ "${pattern:i:1}" = x ]; then parts+=("$WORK/hit.wav"); else parts+=("$WORK/hit_rest.wav"); fi
    done
    sox "${parts[@]}" "$file"
}

# ogg IN NAME : loudness-normalised mono OGG at a low quality that keeps files small.
ogg() { sox "$1" -r $RATE -c 1 -C 0 "$OUT/$2.ogg" gain -n -1; }

# --- Listbg: a 30 s music bed in C major, 96 bpm, twelve bars that loop end to start. ---
BEAT=0.625
BAR=2.5
# Chord per bar as root and triad (MIDI notes).
CHORDS=("48 60 64 67" "43 59 62 67" "45 60 64 69" "41 60 65 69"
        "48 60 64 67" "43 59 62 67" "41 57 60 65" "43 59 62 67"
        "45 60 64 69" "41 57 60 65" "48 55 60 64" "43 55 59 62")
# Eighth-note melody, eight steps per bar.
MELODY=(72 - 76 - 79 - 76 -   71 - 74 - 79 - 74 -   72 - 76 - 81 - 76 79
        77 - 72 - 69 - 72 -   76 - 79 - 84 - 79 -   74 - 79 - 83 - 79 -
        72 - 69 - 65 - 69 72  71 - 74 - 79 - 74 -   76 - 72 - 69 - 72 -
        77 - 81 - 77 - 72 -   76 - 72 - 67 - 72 -   74 - 71 - 67 - - -)
pads=() basses=()
for i in "${!CHORDS[@]}"; do
    set -- ${CHORDS[$i]}
    root=$1; shift
    tone "$WORK/pad_raw.wav" $BAR triangle "$@"
    sox "$WORK/pad_raw.wav" "$WORK/pad_$i.wav" lowpass 1800 tremolo 3 20 fade t 0.4 $BAR 0.4 vol 0.5
    tone "$WORK/bass_raw.wav" $BAR sine "$root" "$((root + 12))"
    # Root on beats one and three.
    sox "$WORK/bass_raw.wav" "$WORK/bass_half.wav" trim 0 1.25 fade q 0.01 1.25 0.6
    sox "$WORK/bass_half.wav" "$WORK/bass_half.wav" "$WORK/bass_$i.wav" vol 0.8
    pads+=("$WORK/pad_$i.wav"); basses+=("$WORK/bass_$i.wav")
done
sox "${pads[@]}" "$WORK/pads.wav"
sox "${basses[@]}" "$WORK/bass.wav"
pluck_seq "$WORK/melody.wav" 0.3125 "${MELODY[@]}"
# Soft shaker on the off-beats.
sox -n -r $RATE -c 1 "$WORK/tick.wav" synth 0.3125 noise vol 0.5 highpass 6000 fade q 0.002 0.06 0.05 vol 0.12 pad 0 0.2525
sox -n -r $RATE -c 1 "$WORK/gap.wav" trim 0 0.3125
sox "$WORK/gap.wav" "$WORK/tick.wav" "$WORK/tickpair.wav"
sox "$WORK/tickpair.wav" "$WORK/shaker.wav" repeat 47
LOOP=30
sox -m -v 0.3 "$WORK/pads.wav" -v 0.35 "$WORK/bass.wav" -v 0.3 "$WORK/melody.wav" -v 0.4 "$WORK/shaker.wav" \
    "$WORK/mix.wav" pad 0 3 reverb 40 50 60
loop_fold "$WORK/mix.wav" $LOOP "$WORK/Listbg.wav"
ogg "$WORK/Listbg.wav" Listbg

# --- Button: a short rising pop. ---
sox -n -r $RATE -c 1 "$WORK/Button.wav" synth 0.09 sine 700-1500 fade q 0.002 0.09 0.07 lowpass 4000
ogg "$WORK/Button.wav" Button

# --- StageSuccess: a two-note chime. ---
tone "$WORK/c1.wav" 0.7 sine 84 96
tone "$WORK/c2.wav" 0.9 sine 88 100
sox "$WORK/c1.wav" "$WORK/c1f.wav" fade q 0.005 0.7 0.6
sox "$WORK/c2.wav" "$WORK/c2f.wav" fade q 0.005 0.9 0.8 pad 0.14
sox -m "$WORK/c1f.wav" "$WORK/c2f.wav" "$WORK/chime.wav" vol 0.5
sox "$WORK/chime.wav" "$WORK/StageSuccess.wav" pad 0 0.3 reverb 30
ogg "$WORK/StageSuccess.wav" StageSuccess

# --- LevelSuccess: a rising arpeggio into a held major chord. ---
pluck_seq "$WORK/arp.wav" 0.11 72 76 79 84 88 91
tone "$WORK/chord.wav" 1.6 triangle 72 76 79 84
sox "$WORK/chord.wav" "$WORK/chordf.wav" fade t 0.02 1.6 1.2 lowpass 3000 tremolo 6 15 pad 0.66
sox -m -v 0.5 "$WORK/arp.wav" -v 0.35 "$WORK/chordf.wav" "$WORK/fanfare.wav"
sox "$WORK/fanfare.wav" "$WORK/LevelSuccess.wav" pad 0 0.4 reverb 40
ogg "$WORK/LevelSuccess.wav" LevelSuccess

# --- StageFail: two sagging notes, down a minor third and a tritone. ---
sox -n -r $RATE -c 1 "$WORK/f1.wav" synth 0.35 square "$(hz 67)-$(hz 66)" vol 0.4 lowpass 1200 fade q 0.01 0.35 0.1
sox -n -r $RATE -c 1 "$WORK/f2.wav" synth 0.8 square "$(hz 63)-$(hz 59)" vol 0.4 lowpass 900 tremolo 7 40 fade q 0.01 0.8 0.5
sox "$WORK/f1.wav" "$WORK/f2.wav" "$WORK/StageFail.wav" pad 0 0.3 reverb 20
ogg "$WORK/StageFail.wav" StageFail

# --- Locked: a dull double knock, for a tap on a locked level. ---
sox -n -r $RATE -c 1 "$WORK/k1.wav" synth 0.07 square "$(hz 45)" vol 0.5 lowpass 700 fade q 0.002 0.07 0.05
sox "$WORK/k1.wav" "$WORK/k1p.wav" pad 0 0.05
sox "$WORK/k1p.wav" "$WORK/k1.wav" "$WORK/Locked.wav" pad 0 0.1
ogg "$WORK/Locked.wav" Locked

# --- Pick: a bright two-step sparkle, for the tap on a choice card. ---
sox -n -r $RATE -c 1 "$WORK/s1.wav" synth 0.08 sine "$(hz 88)" fade q 0.002 0.08 0.06
sox -n -r $RATE -c 1 "$WORK/s2.wav" synth 0.22 sine "$(hz 95)" fade q 0.002 0.22 0.18
sox "$WORK/s1.wav" "$WORK/s2.wav" "$WORK/Pick.wav" vol 0.6 pad 0 0.15 reverb 25
ogg "$WORK/Pick.wav" Pick

# --- Gag effects: one sound for each thing that goes wrong (or right) in a story. ---
# fx NAME SYNTH... : one effect from one sox synth line and its effects.
fx() { local name=$1; shift; sox -n -r $RATE -c 1 "$WORK/$name.wav" "$@"; ogg "$WORK/$name.wav" "$name"; }
# fx_mix NAME A B : an effect of two layers, each a quoted sox synth line.
fx_mix() {
    local name=$1
    eval "sox -n -r $RATE -c 1 \"\$WORK/a.wav\" $2"
    eval "sox -n -r $RATE -c 1 \"\$WORK/b.wav\" $3"
    sox -m "$WORK/a.wav" "$WORK/b.wav" "$WORK/$name.wav"
    ogg "$WORK/$name.wav" "$name"
}

# Level 3: the bakery.
fx Poof synth 0.45 pinknoise lowpass 1400 fade q 0.01 0.45 0.38
pluck_seq "$WORK/Sprinkle.wav" 0.07 91 95 98 103 98 103
ogg "$WORK/Sprinkle.wav" Sprinkle
fx Pump synth 0.32 noise bandpass 2800 900 fade q 0.03 0.32 0.2
fx_mix DoughPop "synth 0.35 sine 420-60 fade q 0.002 0.35 0.3" "synth 0.5 pinknoise lowpass 2000 fade q 0.002 0.5 0.45 vol 0.6"
fx Brr synth 0.9 triangle 180 tremolo 16 90 lowpass 1500 fade q 0.05 0.9 0.3
fx Cough synth 0.22 brownnoise bandpass 650 350 fade q 0.01 0.22 0.14 gain 6
fx Whoosh synth 0.7 pinknoise highpass 700 lowpass 3500 fade h 0.35 0.7 0.35
fx_mix Splat "synth 0.3 brownnoise lowpass 700 fade q 0.002 0.3 0.26" "synth 0.25 sine 160-40 fade q 0.002 0.25 0.2"
fx FireBreath synth 1.1 brownnoise lowpass 1100 tremolo 14 35 fade t 0.08 1.1 0.5
fx Fizz synth 0.24 noise highpass 5000 fade q 0.01 0.24 0.06 vol 0.6
fx Whistle synth 0.55 sine 1500-3400 fade q 0.02 0.55 0.1 vol 0.7
fx_mix Boom "synth 1.3 brownnoise lowpass 320 fade q 0.004 1.3 1.2" "synth 0.8 sine 90-28 fade q 0.004 0.8 0.7"
tone "$WORK/ding_raw.wav" 1.2 sine 88 100
fx_ding() { sox "$WORK/ding_raw.wav" "$WORK/Ding.wav" fade q 0.003 1.2 1.1 reverb 30; ogg "$WORK/Ding.wav" Ding; }
fx_ding

# Level 4: the snow day.
fx Freeze synth 0.9 noise highpass 3000 tremolo 30 80 fade q 0.01 0.9 0.5 vol 0.6
fx Skid synth 0.9 sawtooth 900-500 lowpass 2500 tremolo 22 60 fade q 0.02 0.9 0.3 vol 0.4
fx_mix Thud "synth 0.35 sine 110-40 fade q 0.002 0.35 0.3" "synth 0.2 brownnoise lowpass 400 fade q 0.002 0.2 0.15"
fx Crack synth 0.3 noise highpass 1500 fade q 0.001 0.3 0.28 tremolo 40 100
fx_mix Splash "synth 0.8 pinknoise highpass 500 fade q 0.005 0.8 0.7" "synth 0.3 sine 300-90 fade q 0.005 0.3 0.25"
fx Wheee synth 1.0 sine 500-1400 tremolo 6 30 fade q 0.05 1.0 0.3 vol 0.5
fx Slip synth 0.4 sine 900-300 fade q 0.01 0.4 0.2 vol 0.5
fx Boing synth 0.6 sine 180-520 tremolo 14 60 fade q 0.005 0.6 0.4 vol 0.7
fx_mix Plunk "synth 0.5 sine 600-120 fade q 0.002 0.5 0.45" "synth 0.7 pinknoise lowpass 1500 fade q 0.01 0.7 0.6 vol 0.5"

# Level 5: the pirate island.
fx Gull synth 0.5 sine 1400-900 tremolo 9 60 fade q 0.02 0.5 0.2 vol 0.5
fx Snap synth 0.18 noise highpass 1200 fade q 0.001 0.18 0.16 gain 3
fx_mix Sploosh "synth 0.9 pinknoise lowpass 1800 fade q 0.005 0.9 0.8" "synth 0.4 sine 220-60 fade q 0.005 0.4 0.35"
fx SharkNear synth 1.2 sawtooth 55 sawtooth 58 lowpass 400 tremolo 2 80 fade q 0.05 1.2 0.3 vol 0.7
fx Gulp synth 0.35 sine 300-120 tremolo 12 70 fade q 0.01 0.35 0.1
fx_mix Chomp "synth 0.12 noise bandpass 1200 400 fade q 0.001 0.12 0.1" "synth 0.2 square 140-70 lowpass 900 fade q 0.001 0.2 0.15 vol 0.5"
fx Squeak synth 0.16 sine 1800-2600 fade q 0.01 0.16 0.08 vol 0.5
fx Dig synth 0.2 brownnoise bandpass 900 500 fade q 0.005 0.2 0.15 gain 4
fx Creak synth 0.8 sawtooth 120-180 tremolo 25 70 lowpass 1200 fade q 0.05 0.8 0.2 vol 0.5
fx Fuse synth 1.1 noise highpass 4000 tremolo 40 50 fade q 0.02 1.1 0.05 vol 0.5
fx_mix Kaboom "synth 1.8 brownnoise lowpass 260 fade q 0.002 1.8 1.7" "synth 1.0 sine 70-24 fade q 0.002 1.0 0.9"

# Level 6: the haunted house.
fx Click synth 0.05 square 2000 fade q 0.001 0.05 0.04 vol 0.5
fx Hiss synth 0.9 noise highpass 3500 fade t 0.2 0.9 0.4 vol 0.6
fx Howl synth 1.6 sine 300-520 tremolo 5 40 lowpass 1200 fade t 0.3 1.6 0.6 vol 0.7
pluck_seq "$WORK/Chime.wav" 0.09 84 88 91 96 91 96 100
sox "$WORK/Chime.wav" "$WORK/ChimeR.wav" reverb 40
ogg "$WORK/ChimeR.wav" Chime
fx Boo synth 0.8 sawtooth 160-110 lowpass 900 tremolo 7 60 fade q 0.02 0.8 0.3
fx Vacuum synth 1.5 brownnoise bandpass 1600 900 tremolo 50 20 fade t 0.2 1.5 0.2 vol 0.8
fx_mix Burst "synth 0.4 pinknoise fade q 0.001 0.4 0.38" "synth 0.3 sine 250-80 fade q 0.001 0.3 0.28"
fx Aww synth 0.9 sine 520-780 tremolo 5 30 fade q 0.05 0.9 0.4 vol 0.5
fx Tick synth 0.04 square 1200 fade q 0.001 0.04 0.03 vol 0.4
fx TimeStop synth 1.4 sine 900-60 tremolo 8 50 fade q 0.01 1.4 0.6 reverb 40

# Level 7: under the sea.
fx Bloop synth 0.25 sine 300-900 fade q 0.01 0.25 0.15 vol 0.7
fx Glug synth 0.7 sine 400-150 tremolo 10 80 fade q 0.01 0.7 0.3 vol 0.7
fx Zoom synth 0.8 sawtooth 200-1200 lowpass 3000 fade q 0.01 0.8 0.3 vol 0.4
fx Puff synth 0.5 sine 150-600 tremolo 20 40 fade q 0.01 0.5 0.2 vol 0.7
fx Prick synth 0.12 sine 3000-4000 fade q 0.001 0.12 0.1 vol 0.6
fx Ouch synth 0.4 square 500-250 lowpass 1500 fade q 0.01 0.4 0.2 vol 0.4
fx Deflate synth 1.0 noise bandpass 1200 600 tremolo 30 60 fade q 0.02 1.0 0.3 vol 0.6
fx_mix Clamp "synth 0.15 noise lowpass 1500 fade q 0.001 0.15 0.12" "synth 0.25 sine 160-60 fade q 0.001 0.25 0.2"
fx Crunch synth 0.35 brownnoise highpass 400 tremolo 45 90 fade q 0.002 0.35 0.25 gain 3
fx Zap synth 0.7 square 90 square 93 tremolo 60 90 lowpass 3000 fade q 0.005 0.7 0.2 vol 0.4
fx Giggle synth 0.25 sine 900-1300 tremolo 16 70 fade q 0.01 0.25 0.08 vol 0.5

# --- Spooky: a slow waltz in D minor on a wobbly organ, 90 bpm, eight bars that loop. ---
spooky_parts=()
for chord in "50 62 65 69" "46 62 65 70" "43 58 62 67" "45 61 64 69" "50 62 65 69" "46 58 62 65" "43 58 62 67" "45 57 61 64"; do
    i=${#spooky_parts[@]}
    tone "$WORK/sp_raw.wav" 2.0 square $chord
    sox "$WORK/sp_raw.wav" "$WORK/sp_$i.wav" lowpass 900 tremolo 5 35 fade t 0.1 2.0 0.3 vol 0.3
    spooky_parts+=("$WORK/sp_$i.wav")
done
sox "${spooky_parts[@]}" "$WORK/spooky_organ.wav"
pluck_seq "$WORK/spooky_bell.wav" 0.667 74 - 77   72 - 70   74 - 69   73 - -   74 - 77   81 - 77   74 - 70   69 - -
sox -m -v 0.5 "$WORK/spooky_organ.wav" -v 0.5 "$WORK/spooky_bell.wav" "$WORK/Spooky.wav" reverb 60 trim 0 16
ogg "$WORK/Spooky.wav" Spooky

# --- Birthday: a bright 3/4 party tune in F, 120 bpm, eight bars that loop. ---
pluck_seq "$WORK/bday_melody.wav" 0.25 77 - 81 84 - 81   79 - 82 86 - 82   81 - 84 89 - 84   86 - 84 82 - 79 \
                                       77 - 81 84 - 81   82 - 86 89 - 86   84 - 81 79 - 76   77 - - 72 - -
bday_pads=()
for chord in "65 69 72" "60 67 70" "65 69 72" "58 65 70" "65 69 72" "58 65 70" "60 64 67" "65 69 72"; do
    i=${#bday_pads[@]}
    tone "$WORK/bp_raw.wav" 1.5 triangle $chord
    sox "$WORK/bp_raw.wav" "$WORK/bp_$i.wav" lowpass 2000 fade t 0.02 1.5 0.6 vol 0.5
    bday_pads+=("$WORK/bp_$i.wav")
done
sox "${bday_pads[@]}" "$WORK/bday_pads.wav"
sox -m -v 0.45 "$WORK/bday_melody.wav" -v 0.35 "$WORK/bday_pads.wav" "$WORK/Birthday.wav" reverb 25 trim 0 12
ogg "$WORK/Birthday.wav" Birthday

# --- Themes for the places of the later stories. Each is a whole number of bars, its reverb tail
# folded back onto its start so that it loops without a seam. ---

# Space: floating among the stars, 60 bpm, four slow bars of soft pads in C Lydian under twinkles.
pad_seq "$WORK/space_pads.wav" 4 sine "lowpass 1400 tremolo 0.5 30" "48 55 64 71" "50 57 66 69" "52 59 67 71" "45 57 64 72"
pad_seq "$WORK/space_air.wav" 4 triangle "lowpass 900 tremolo 0.25 50" "60 67" "62 69" "64 71" "57 64"
pluck_seq "$WORK/space_twinkle.wav" 0.5 84 - - 91 - 88 - -   86 - 90 - - 93 - -   88 - - 95 - 91 - -   84 - 88 - 91 - - -
sox -m -v 0.4 "$WORK/space_pads.wav" -v 0.25 "$WORK/space_air.wav" -v 0.25 "$WORK/space_twinkle.wav" \
    "$WORK/space_mix.wav" pad 0 4 reverb 80 50 100 echo 0.8 0.7 500 0.25
loop_fold "$WORK/space_mix.wav" 16 "$WORK/Space.wav"
ogg "$WORK/Space.wav" Space

# Jungle: an explorer's trek, 125 bpm, eight bars of plucked marimba in D Dorian over log drums.
JUNGLE=0.24
pluck_seq "$WORK/jungle_tune.wav" $JUNGLE \
    74 - 77 79 - 81 79 77   74 - 72 74 - - 69 -   74 - 77 79 - 81 84 81   79 - 77 79 - - - -  \
    81 - 79 77 - 79 77 74   72 - 74 77 - - 74 -   69 - 72 74 - 77 79 77   74 - - - 74 - - -
pad_seq "$WORK/jungle_pads.wav" $(awk -v s=$JUNGLE 'BEGIN { print s * 16 }') triangle "lowpass 1200" \
    "50 62 65 69" "48 60 64 67" "50 62 65 69" "55 62 67 71"
hits "$WORK/jungle_log.wav" $JUNGLE "x..x..x.x..x..x.x..x..x.x..x..x.x..x..x.x..x..x.x..x..x.x..x.xx." \
    0.22 sine 170-90 fade q 0.002 0.22 0.18
hits "$WORK/jungle_shaker.wav" $JUNGLE ".x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x" \
    0.08 noise vol 0.5 highpass 5000 fade q 0.002 0.08 0.06
sox -m -v 0.45 "$WORK/jungle_tune.wav" -v 0.25 "$WORK/jungle_pads.wav" -v 0.5 "$WORK/jungle_log.wav" \
    -v 0.25 "$WORK/jungle_shaker.wav" "$WORK/jungle_mix.wav" pad 0 2 reverb 30
loop_fold "$WORK/jungle_mix.wav" $(awk -v s=$JUNGLE 'BEGIN { print s * 64 }') "$WORK/Jungle.wav"
ogg "$WORK/Jungle.wav" Jungle

# Chase: hurry, 150 bpm, eight bars in E minor, a running bass under a bright lead and a backbeat.
CHASE=0.2
chase_bass=()
for root in 40 40 36 36 38 38 35 35; do
    pluck_seq "$WORK/chase_bar_${#chase_bass[@]}.wav" $CHASE $root $((root + 12)) $root $((root + 12)) \
        $root $((root + 12)) $((root + 7)) $((root + 12))
    chase_bass+=("$WORK/chase_bar_${#chase_bass[@]}.wav")
done
sox "${chase_bass[@]}" "$WORK/chase_bass.wav" lowpass 900
pluck_seq "$WORK/chase_lead.wav" $CHASE \
    76 - 79 - 83 - 79 -   76 - 79 - 83 - 86 -   84 - 79 - 76 - 79 -   84 - 83 - 79 - - -  \
    74 - 78 - 81 - 78 -   74 - 78 - 81 - 83 -   78 - 75 - 71 - 75 -   78 - - - 71 - - -
hits "$WORK/chase_kick.wav" $CHASE "x...x...x...x...x...x...x...x...x...x...x...x...x...x...x...x.x." \
    0.15 sine 120-45 fade q 0.002 0.15 0.12
hits "$WORK/chase_snare.wav" $CHASE "..x...x...x...x...x...x...x...x...x...x...x...x...x...x...x.xxxx" \
    0.12 noise vol 0.6 lowpass 6000 highpass 1200 fade q 0.001 0.12 0.1
sox -m -v 0.45 "$WORK/chase_bass.wav" -v 0.35 "$WORK/chase_lead.wav" -v 0.5 "$WORK/chase_kick.wav" \
    -v 0.3 "$WORK/chase_snare.wav" "$WORK/chase_mix.wav" pad 0 1 reverb 15
loop_fold "$WORK/chase_mix.wav" 12.8 "$WORK/Chase.wav"
ogg "$WORK/Chase.wav" Chase

# Snow: a cosy winter waltz on a music box, 100 bpm in G, eight bars of 3/4 with sleigh bells.
SNOW=0.3
pluck_seq "$WORK/snow_box.wav" $SNOW \
    91 - 86 - 83 -   88 - 84 - 81 -   86 - 83 - 79 -   81 - 86 - - -  \
    91 - 95 - 91 -   88 - 91 - 84 -   86 - 83 - 81 -   79 - - - - -
pad_seq "$WORK/snow_pads.wav" 1.8 triangle "lowpass 1600" "55 59 62" "60 64 67" "55 59 62" "50 57 62" \
    "55 59 62" "60 64 67" "50 57 62" "55 59 62"
hits "$WORK/snow_bells.wav" $SNOW "x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x.x" \
    0.25 noise vol 0.4 highpass 7000 tremolo 30 60 fade q 0.002 0.25 0.2
sox -m -v 0.45 "$WORK/snow_box.wav" -v 0.3 "$WORK/snow_pads.wav" -v 0.2 "$WORK/snow_bells.wav" \
    "$WORK/snow_mix.wav" pad 0 3 reverb 50 50 80
loop_fold "$WORK/snow_mix.wav" 14.4 "$WORK/Snow.wav"
ogg "$WORK/Snow.wav" Snow

# Each level's own effects.
for level in "$ROOT"/tools/audio/*.sh; do
    source "$level"
done

ls -l "$OUT"
