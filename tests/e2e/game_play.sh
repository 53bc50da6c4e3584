#!/usr/bin/env bash
# The real game end to end in its window: a second launch shows the main
# menu, a click on play starts level 1, two drags with the pointer solve it,
# the win stores level 2. Screenshots of the menu, the first drop and the win
# stay in the work folder when HUELINK_E2E_KEEP names a folder.
# Arguments: the huelink binary, the build folder.
set -euo pipefail
huelink="$1"
work="$(mktemp -d)"
keep="${HUELINK_E2E_KEEP:-}"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "game e2e: $*"; exit 1; }

# The first launch marks the first opening; this one runs headless.
timeout 60 "$huelink" --headless --data-dir "$work/data" >/dev/null 2>&1 || fail "the headless first launch failed"

# The window is 405 x 720; the points below are window pixels, y down.
"$huelink" --data-dir "$work/data" >"$work/run.out" 2>&1 &
pid=$!
window="$(timeout 30 xdotool search --sync --name '^Huelink$' | head -n 1)"
[ -n "$window" ] || fail "no game window"
sleep 4  # the loading scene, then the menu slides in

shot() { import -window "$window" "$work/$1.png" || fail "cannot take the screenshot $1"; }

# A colour far from grey at a point of a screenshot: a block lies there.
coloured() {
  local rgb
  rgb="$(convert "$work/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)] %[fx:int(255*p{'"$2,$3"'}.g)] %[fx:int(255*p{'"$2,$3"'}.b)]' info:)"
  read -r r g b <<<"$rgb"
  local hi=$r lo=$r
  for c in $g $b; do (( c > hi )) && hi=$c; (( c < lo )) && lo=$c; done
  (( hi - lo > 80 ))
}

drag() {
  local x0="$1" y0="$2" x1="$3" y1="$4"
  xdotool mousemove --window "$window" "$x0" "$y0"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  for i in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$window" $(( x0 + (x1 - x0) * i / 10 )) $(( y0 + (y1 - y0) * i / 10 ))
    sleep 0.05
  done
  sleep 0.5
  xdotool mouseup 1
}

shot menu
xdotool mousemove --window "$window" 202 559
sleep 0.2
xdotool click 1  # play
sleep 4          # the fade, the level start, the deal

# Column 0's group onto the upper tile group; the lifted group stands
# ahead of the finger, so the finger stops below the tiles.
drag 72 539 202 302
sleep 1.5
shot drop
coloured drop 202 224 || fail "the first drop did not land on the upper tile group"

# Column 1's group onto the lower tile group wins the level.
drag 202 539 202 388
sleep 7
shot win

xdotool windowclose "$window" 2>/dev/null || kill "$pid"
wait "$pid" || true
pid=""
"$huelink" --print-store --data-dir "$work/data" | grep -q "^CurrentLevelKey	int	2$" ||
  { "$huelink" --print-store --data-dir "$work/data"; fail "level 1 was not won"; }
echo "game e2e: ok"
