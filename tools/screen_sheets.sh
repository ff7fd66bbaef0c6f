#!/usr/bin/env bash
# A contact sheet per screen shape (9:16, 9:19.5, 9:21, 3:4, 16:9), each with and without a simulated
# notch: the menu, a stage's choice, the continue offer, the level list and the settings, played
# headless with --screen and --safe-area. Prints the smallest control per sheet, from the state dumps.
# Arguments go to the game (say --lang zh). Sheets go to $SHEETS (default /tmp/screen_sheets). Needs
# ImageMagick's montage; not run by CI.
set -euo pipefail
cd "$(dirname "$0")/.."

GAME=${BUILD:-build/ci}/src/dralen
SHEETS=${SHEETS:-/tmp/screen_sheets}
[[ -x $GAME ]] || { echo "build the game first: $GAME is missing" >&2; exit 1; }
command -v montage >/dev/null || { echo "ImageMagick's montage is needed" >&2; exit 1; }

# name, size, insets of its notch and home bar
SHAPES=("9x16 720x1280 90,60,0,0" "9x19.5 720x1560 100,68,0,0" "9x21 720x1680 100,68,0,0"
        "3x4 960x1280 48,40,0,0" "16x9 1920x1080 0,60,120,120")
SCREENS=(menu choice continue levels settings)
GAME_ARGS=("$@")
SERVICES=$(mktemp)
echo '{ "ads": { "fillRate": 1, "loadLatencyMs": 100, "initialisationDelayMs": 100, "displayFailureRate": 0 } }' >"$SERVICES"

sheet() {  # name size [insets]
    local out=$SHEETS/$1${3:+-notch} extra=()
    [[ -n ${3:-} ]] && extra=(--safe-area "$3")
    mkdir -p "$out"
    cat >"$out/script.txt" <<STEPS
wait_active Main/UI/UIMenu/TapToStart 20
wait 1.6
dump $out/menu.json
screenshot $out/menu.png
tap Main/UI/UIMenu/ButtonLstLevel/Face
wait 1.2
dump $out/levels.json
screenshot $out/levels.png
key escape
wait 0.6
tap Main/UI/UIMenu/ButtonSetting/Face
wait 0.6
dump $out/settings.json
screenshot $out/settings.png
key escape
wait 0.6
key space
wait_popup selectStagePopup 30
wait 0.8
dump $out/choice.json
screenshot $out/choice.png
choose right 30
choose wrong 30
wait_popup failPopup 20
wait_active Main/UI/FailPopup/Continue/NoButton 20
wait 0.5
dump $out/continue.json
screenshot $out/continue.png
STEPS
    "$GAME" --headless --data-dir "$(mktemp -d)" --services "$SERVICES" --screen "$2" "${extra[@]}" "${GAME_ARGS[@]}" \
        --script "$out/script.txt"
    local files=() tile=5x1
    for s in "${SCREENS[@]}"; do files+=("$out/$s.png"); done
    [[ ${2%x*} -gt ${2#*x} ]] && tile=3x2
    montage "${files[@]}" -tile $tile -geometry +8+8 -background '#333' -resize 50% "$SHEETS/$1${3:+-notch}.png"
    python3 - "$out" "$1${3:+ notch}" <<'PY'
import json, sys
out, name = sys.argv[1], sys.argv[2]
smallest = None
for screen in ["menu", "choice", "continue", "levels", "settings"]:
    s = json.load(open(f"{out}/{screen}.json"))["screen"]
    for c in s["controls"]:
        w, h = c["rect"][2], c["rect"][3]
        if w >= s["size"][0] and h >= s["size"][1]: continue  # a whole-screen tap catcher
        side = min(w, h)
        if smallest is None or side < smallest[0]: smallest = (side, screen, c["path"])
short = min(s["surface"])
print(f"{name:12} {s['surface'][0]}x{s['surface'][1]}: smallest control {smallest[0]:.1f} px "
      f"({100 * smallest[0] / short:.1f} % of the short side, {smallest[0] / s['dpi'] * 25.4:.1f} mm), {smallest[2]} on the {smallest[1]}")
PY
}

for shape in "${SHAPES[@]}"; do
    read -r name size insets <<<"$shape"
    sheet "$name" "$size"
    sheet "$name" "$size" "$insets"
done
rm -f "$SERVICES"
echo "sheets in $SHEETS"
