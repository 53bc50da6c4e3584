#!/usr/bin/env bash
# Drops land where they are drawn, in the real window: level 1 at 405 x 720,
# each deck group pressed where it is drawn and moved until the lifted group
# is drawn squarely over its tile group; both drops are taken and the level
# is won (the save holds level 2). Needs xvfb-run and xdotool only.
# Arguments: the huelink binary, the build folder.
set -euo pipefail
huelink="$1"
work="$(mktemp -d)"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "drop_drawn e2e: $*"; exit 1; }

# A first opening: level 1 starts at once, its tutorial showing the moves.
"$huelink" --data-dir "$work/data" >"$work/run.out" 2>&1 &
pid=$!
window="$(timeout 30 xdotool search --sync --name '^Huelink$' | head -n 1)"
[ -n "$window" ] || fail "no game window"
xdotool windowmove "$window" 0 0
sleep 5  # the loading scene, the deal, the tutorial's first step

# Window pixels, y down, where the 405 x 720 window draws level 1: the middle
# block of each deck group, and the finger's place at which the lifted group
# (drawn ahead of the finger) covers its tile group's drawn tiles.
drag() {
  local x0="$1" y0="$2" x1="$3" y1="$4"
  xdotool mousemove --window "$window" "$x0" "$y0"
  sleep 0.3
  xdotool mousedown 1
  sleep 0.3
  for i in 1 2 3 4 5 6 7 8 9 10 11 12; do
    xdotool mousemove --window "$window" $(( x0 + (x1 - x0) * i / 12 )) $(( y0 + (y1 - y0) * i / 12 ))
    sleep 0.05
  done
  sleep 0.4
  xdotool mouseup 1
}

# Column 0's group (drawn at 94, 564) onto the upper tile group (drawn at 202, 276).
drag 94 564 202 354
sleep 1.5
# Column 1's group (drawn at 202, 564) onto the lower tile group (drawn at 202, 347).
drag 202 564 202 427
sleep 6  # the win, the payout, the win screen stores level 2

xdotool windowclose "$window" 2>/dev/null || kill "$pid"
wait "$pid" || true
pid=""
"$huelink" --print-store --data-dir "$work/data" | grep -q "^CurrentLevelKey	int	2$" ||
  { "$huelink" --print-store --data-dir "$work/data"; fail "the drops were not taken: level 1 was not won"; }
echo "drop_drawn e2e: ok"
