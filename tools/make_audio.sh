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
# Fold the reverb tail back onto the start, so the loop point is seamless.
sox "$WORK/mix.wav" "$WORK/body.wav" trim 0 $LOOP
sox "$WORK/mix.wav" "$WORK/tail.wav" trim $LOOP
sox -m "$WORK/body.wav" "$WORK/tail.wav" "$WORK/Listbg.wav" trim 0 $LOOP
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

# Each level's own effects.
for level in "$ROOT"/tools/audio/*.sh; do
    source "$level"
done

ls -l "$OUT"
