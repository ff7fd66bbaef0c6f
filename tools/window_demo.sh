#!/usr/bin/env bash
# Plays level 1 to the win popup in the real window on a virtual X display, with mouse clicks sent by
# xdotool, then quits from the next level's menu with Escape and checks the exit status and the saved
# progress. Screenshots of each step go to $SHOTS. Needs Xvfb, xdotool and ImageMagick; not run by CI.
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${BUILD:-build/ci}
DATA=${DATA:-/tmp/demo}
SHOTS=${SHOTS:-/tmp/window_demo}
export DISPLAY=${DEMO_DISPLAY:-:97}

GAME=$BUILD/src/dralen
[[ -x $GAME ]] || { echo "build the game first: $GAME is missing" >&2; exit 1; }
for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done

xvfb_pid=""
game_pid=""
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi

rm -rf "$DATA" "$SHOTS"
mkdir -p "$SHOTS"
"$GAME" --data-dir "$DATA" >"$SHOTS/game.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Dralen$' 2>/dev/null | head -1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "no Dralen window appeared" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window $window: ${WIDTH}x${HEIGHT} at $X,$Y"

# Points are given on the 1080 x 2280 reference screen, which the window shows whole at its first size.
px() { echo $(($1 * WIDTH / 1080)) $(($2 * HEIGHT / 2280)); }

# The colour "R G B" of the window's pixel at a reference point.
colour() {
    local x y
    read -r x y < <(px "$1" "$2")
    import -window root -crop "1x1+$((X + x))+$((Y + y))" -depth 8 txt:- 2>/dev/null |
        sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p' | head -1
}

near() {  # near "R G B" R G B: within a distance of 40
    read -r r g b <<<"$1"
    (((r - $2) ** 2 + (g - $3) ** 2 + (b - $4) ** 2 < 1600))
}

# wait_for WHAT UX UY R G B SECONDS [not]: until the point has (or, with "not", has lost) that colour.
wait_for() {
    local what=$1 deadline=$((SECONDS + $7))
    while ((SECONDS < deadline)); do
        kill -0 "$game_pid" 2>/dev/null || { echo "the game ended while waiting for $what" >&2; exit 1; }
        if near "$(colour "$2" "$3")" "$4" "$5" "$6"; then [[ ${8:-} != not ]] && return 0
        else [[ ${8:-} == not ]] && return 0; fi
        sleep 0.25
    done
    echo "timed out waiting for $what (last colour $(colour "$2" "$3"))" >&2
    import -window root "$SHOTS/timeout.png"
    exit 1
}

click() {
    local x y
    read -r x y < <(px "$1" "$2")
    xdotool mousemove --window "$window" "$x" "$y" click 1
}

shot() { import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$SHOTS/$1.png"; echo "screenshot $SHOTS/$1.png"; }

CREAM="255 246 229"    # an item button's face
YELLOW="255 201 74"    # the rating popup's close control, the next-level button

# A point on each item button's face between its edge and its picture: the first of two buttons, the
# second of three.
FIRST_OF_TWO="248 1957"
SECOND_OF_THREE="414 1957"

# choose NAME POINT: waits for the stage's buttons, taps the button at POINT and waits for the popup to close.
choose() {
    local name=$1 point=$2
    wait_for "the $name button" $point $CREAM 60
    sleep 0.7  # the buttons grow in
    shot "$name"
    click $point
    sleep 1  # the chosen card pops and keeps its face, ringed, until the choices close
    wait_for "the choice to close" $point $CREAM 30 not
}

# menu LEVEL R G B SECONDS: waits for the menu's two round buttons and its tap to start label (of
# colour R G B over that level's picture), then for the menu's entrance.
menu() {
    wait_for "level $1's menu" 90 150 $YELLOW "$5"
    wait_for "level $1's settings button" 890 200 $YELLOW 5
    wait_for "level $1's tap to start label" 240 1801 "$2" "$3" "$4" 5
    sleep 1.5
}

menu 1 75 83 72 30
shot menu
click 540 1140

# The right items of level 1: the umbrella, the plank, the ladder.
choose umbrella "$FIRST_OF_TWO"
choose plank "$SECOND_OF_THREE"
choose ladder "$FIRST_OF_TWO"

wait_for "the rating popup" 944 607 $YELLOW 40
sleep 0.5
shot rating
click 944 607
wait_for "the next level button" 297 1280 $YELLOW 10
sleep 1
shot win

# The next level opens on its menu, where Escape quits.
click 297 1280
menu 2 60 65 69 40
shot menu2
for _ in 1 2; do
    xdotool key --window "$window" Escape
    for _ in $(seq 20); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || break
done
if kill -0 "$game_pid" 2>/dev/null; then
    shot escape-ignored
    echo "Escape on the menu did not quit the game" >&2
    exit 1
fi
status=0
wait "$game_pid" || status=$?
game_pid=""
echo "the game exited with status $status"

"$GAME" --headless --seconds 0.1 --data-dir "$DATA" --dump-state "$SHOTS/state.json" >/dev/null 2>&1
last_win=$(python3 -c 'import json,sys; print(json.loads(json.load(open(sys.argv[1]))["prefs"]["DataLevelNormal"])["LastWin"])' "$SHOTS/state.json")
echo "saved progress: LastWin $last_win"
[[ $status == 0 && $last_win == 0 ]] || { echo "FAILED" >&2; exit 1; }
echo "OK"
