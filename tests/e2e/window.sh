#!/usr/bin/env bash
# The game's window end to end: the command line of the window, a
# screenshot of the start scene, and a test scene in the real window where
# xdotool clicks a world box and a UI button. Arguments: the huelink binary,
# the build folder.
set -euo pipefail
huelink="$1"
build="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
e2e="$build/tools/e2e_window/e2e_window"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "window e2e: $*"; exit 1; }

# A run that must end with `code`; its stderr stays in $work/err.
expect_status() {
  local code="$1"; shift
  set +e
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  set -e
  [ "$got" -eq "$code" ] || { cat "$work/out" "$work/err"; fail "'$*' exited with $got, expected $code"; }
}

# Without a display the game refuses with one line that names --headless.
expect_status 1 env -u DISPLAY -u WAYLAND_DISPLAY \
  timeout 30 "$huelink" --data-dir "$work/data"
grep -q -- "--headless" "$work/err" || { cat "$work/err"; fail "the refusal does not name --headless"; }

# Headless runs need no display; bad window flags are refused.
expect_status 0 env -u DISPLAY timeout 60 "$huelink" --headless --data-dir "$work/data"
expect_status 2 "$huelink" --frames 10
expect_status 2 "$huelink" --screenshot "$work/x.png" --frames 0
expect_status 2 "$huelink" --headless --screenshot "$work/x.png"

# The start scene in the window.
expect_status 0 timeout 120 "$huelink" --screenshot "$work/start.png" --frames 30 --data-dir "$work/data"
"$e2e" --check-picture "$work/start.png" || fail "the start scene's screenshot is blank"

# A picture the disk refuses is an error of one line, and no part of a file
# is left: on a full device, and where a file may grow to 8 KiB only.
expect_status 1 timeout 120 "$huelink" --screenshot /dev/full --frames 5 --data-dir "$work/data"
grep -q "cannot write '/dev/full'" "$work/err" || { cat "$work/err"; fail "the failed write to /dev/full is not said"; }
mkdir "$work/shots"
expect_status 1 bash -c 'trap "" XFSZ; ulimit -f 8; exec timeout 120 "$@"' limited \
  "$huelink" --screenshot "$work/shots/cut.png" --frames 5 --data-dir "$work/data"
grep -q "cannot write '$work/shots/cut.png'" "$work/err" || { cat "$work/err"; fail "the cut picture is not said"; }
[ -z "$(ls -A "$work/shots")" ] || { ls -la "$work/shots"; fail "a part of the picture was left"; }

# The test scene: a red box in the middle, a button at the bottom (its centre
# 80 pixels above the bottom edge of the 360 x 640 window).
"$e2e" --content "$here/data" --scene Window --screenshot "$work/scene.png" --wait-clicks 30 \
  >"$work/run.out" 2>&1 &
pid=$!
window="$(timeout 30 xdotool search --sync --name '^huelink e2e$' | head -n 1)"
for _ in $(seq 1 300); do
  grep -q "^ready$" "$work/run.out" && break
  sleep 0.1
done
grep -q "^ready$" "$work/run.out" || { cat "$work/run.out"; fail "the test scene did not come up"; }
read -r _ box_x box_y < <(grep "^box " "$work/run.out")

click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
  sleep 0.2
}
click "$box_x" "$box_y"
click 180 560

set +e
wait "$pid"
code=$?
set -e
cat "$work/run.out"
[ "$code" -eq 0 ] || fail "the test program exited with $code"
grep -q "^clicked box$" "$work/run.out" || fail "the box's press handler did not run"
grep -q "^clicked button$" "$work/run.out" || fail "the button's click handler did not run"
"$e2e" --check-picture "$work/scene.png" || fail "the test scene's screenshot is blank"
echo "window e2e: ok"
