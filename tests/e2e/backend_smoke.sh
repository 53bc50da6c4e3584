#!/usr/bin/env bash
# The windowed backend end to end: renders a known frame and checks its
# pixels, takes a real click through the window, and refuses clearly
# without a display. Arguments: the huelink binary, the build folder.
set -euo pipefail
build="$2"
smoke="$build/tools/backend_smoke/backend_smoke"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Without a display: one clear line, exit code 2.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY "$smoke" >"$work/none.out" 2>"$work/none.err"
code=$?
set -e
if [ "$code" -ne 2 ] || ! grep -q "cannot open a window" "$work/none.err"; then
  echo "expected a clear refusal without a display, got code $code:"; cat "$work/none.err"; exit 1
fi

# With the display: pixels checked by the program, then a click at
# (100, 60) from the top left of the 320 x 240 window.
"$smoke" --screenshot "$work/frame.png" --wait-click 20 >"$work/run.out" 2>&1 &
pid=$!
window="$(timeout 20 xdotool search --sync --name '^backend smoke$' | head -n 1)"
for _ in $(seq 1 100); do
  grep -q "waiting for a click" "$work/run.out" && break
  sleep 0.1
done
xdotool mousemove --window "$window" 100 60
sleep 0.2
xdotool mousedown 1
sleep 0.2
xdotool mouseup 1
set +e
wait "$pid"
code=$?
set -e
cat "$work/run.out"
[ "$code" -eq 0 ] || { echo "backend_smoke exited with $code"; exit 1; }
# Pixel centres, counted from the bottom left: (100.5, 240 - 60.5).
grep -q "^press 100.5 179.5$" "$work/run.out" || { echo "press not where the pointer was"; exit 1; }
grep -q "^release 100.5 179.5$" "$work/run.out" || { echo "no release"; exit 1; }
[ -s "$work/frame.png" ] || { echo "no screenshot"; exit 1; }
echo "backend smoke: ok"
