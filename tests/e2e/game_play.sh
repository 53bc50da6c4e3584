#!/usr/bin/env bash
# The real game end to end in its window: a second launch shows the main
# menu, a click on play starts level 1, two drags with the pointer, by where
# the groups and tiles are drawn, solve it;
# the win stores level 2. Each step waits for what the screen or the save
# shows. Screenshots of the menu, the first drop and the win stay in the
# work folder when HUELINK_E2E_KEEP names a folder.
# Arguments: the huelink binary, the build folder.
set -euo pipefail
huelink="$1"
build="$2"
pixels="$build/tools/window_pixels/window_pixels"
work="$(mktemp -d)"
keep="${HUELINK_E2E_KEEP:-}"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  if [ -n "$keep" ]; then mkdir -p "$keep" && cp "$work"/*.png "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

window=""
fail() {
  echo "game e2e: $*"
  cat "$work/run.out" 2>/dev/null || true
  [ -n "$window" ] && "$pixels" "$window" --png "$work/failed.png" 2>/dev/null
  exit 1
}

# The first launch marks the first opening; this one runs headless.
timeout 60 "$huelink" --headless --data-dir "$work/data" >/dev/null 2>&1 || fail "the headless first launch failed"

# The window is 405 x 720; the points below are window pixels, y down.
"$huelink" --data-dir "$work/data" >"$work/run.out" 2>&1 &
pid=$!
window="$(timeout 30 xdotool search --sync --name '^Huelink$' | head -n 1)"
[ -n "$window" ] || fail "no game window"
xdotool windowmove "$window" 0 0  # wholly on the screen, so the pointer reaches the deck

shot() { "$pixels" "$window" --png "$work/$1.png" || fail "cannot take the screenshot $1"; }

# Tests of the colour at a point of the window: far from grey (a block or a
# button lies there), green (the play button) or dark (the tutorial's hand).
rgb() { "$pixels" "$window" "$1" "$2"; }
coloured() {
  local r g b hi lo
  read -r r g b < <(rgb "$1" "$2")
  hi=$r lo=$r
  for c in $g $b; do (( c > hi )) && hi=$c; (( c < lo )) && lo=$c; done
  (( hi - lo > 80 ))
}
green() { local r g b; read -r r g b < <(rgb "$1" "$2"); (( g > r + 40 && g > b + 40 )); }
dark() { local r g b; read -r r g b < <(rgb "$1" "$2"); (( r < 80 && g < 80 && b < 80 )); }
stored_level() { "$huelink" --print-store --data-dir "$work/data" | grep -q "^CurrentLevelKey	int	$1$"; }

# Runs the test given until it holds; fails naming `what` after 30 s.
wait_for() {
  local what="$1"; shift
  local deadline=$(( SECONDS + 30 ))
  until "$@"; do
    (( SECONDS < deadline )) || fail "timed out waiting for $what"
    kill -0 "$pid" 2>/dev/null || fail "the game ended while waiting for $what"
    sleep 0.05
  done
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
  sleep 0.5  # the lifted group catches up with the finger
  xdotool mouseup 1
}

# The loading scene, then the menu slides in; its play button turns green
# where the click goes once it has arrived.
wait_for "the main menu" green 202 540
shot menu
xdotool mousemove --window "$window" 202 559
xdotool click 1  # play
# The fade, the level start, the deal: column 0's group is drawn. The
# footer's lock comes last. Presses are taken once the intro ends; the
# tutorial starts half a second later, its hand resting on column 0's group.
wait_for "the deal" coloured 94 547
wait_for "the footer" coloured 48 647
wait_for "the tutorial's hand on column 0's group" dark 81 588

# Column 0's group onto the upper tile group: the lifted group is drawn
# ahead of the finger, so the finger stops where the drawn group covers
# the tiles.
drag 95 547 202 345
wait_for "the first drop on the upper tile group" coloured 202 267
shot drop

# Column 1's group onto the lower tile group wins the level.
drag 202 547 202 417
wait_for "the win of level 1 in the save" stored_level 2
shot win

# SIGTERM ends the windowed game as a normal exit does, with the shell's
# status for the signal, and the save keeps the win.
kill -TERM "$pid"
set +e
wait "$pid"
code=$?
set -e
pid=""
[ "$code" -eq 143 ] || fail "the game exited with $code on SIGTERM, expected 143"
stored_level 2 || { "$huelink" --print-store --data-dir "$work/data"; fail "level 1 was not won"; }
echo "game e2e: ok"
