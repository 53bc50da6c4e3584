#!/usr/bin/env bash
# The window backend is a library of its own beside the installed game: a
# headless run opens none of SDL2 and the libraries below it, nor the backend;
# without the backend, a run that wants a window stops with one line naming
# the backend's file and --headless.
# Arguments: the build folder.
set -euo pipefail
build="$(cd "$1" && pwd -P)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "window backend test: $*"; exit 1; }

prefix="$work/installed"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "the install failed"; }
backend="$(find "$prefix" -name huelink-window.so)"
[ -n "$backend" ] || fail "the install has no huelink-window.so"
cd "$work"

ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=open,openat -o "$work/trace" \
  "$prefix/bin/huelink" --headless --autoplay 1 --data-dir "$work/data" >"$work/out" 2>"$work/err" ||
  { cat "$work/err"; fail "the headless game failed"; }
grep -q "^level 1 won" "$work/out" || { cat "$work/out"; fail "the bot did not win level 1"; }
opened="$(grep -v ENOENT "$work/trace" | grep -o -e 'libSDL2[^"]*' -e 'libGL[^"]*' -e 'huelink-window\.so' | sort -u || true)"
[ -z "$opened" ] || fail "the headless game opened: $opened"

rm "$backend"
status=0
DISPLAY='' WAYLAND_DISPLAY='' ASAN_OPTIONS=detect_leaks=0 "$prefix/bin/huelink" --screenshot "$work/shot.png" \
  --data-dir "$work/data" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "without its backend the game ended with $status instead of 1: $(cat "$work/out" "$work/err")"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "without its backend the game did not stop with one line: $(cat "$work/err")"
grep -qF "$backend" "$work/err" || fail "the line does not name $backend: $(cat "$work/err")"
grep -qF -- "--headless" "$work/err" || fail "the line does not name --headless: $(cat "$work/err")"
echo "window backend test: headless opens none of it; without it: $(cat "$work/err")"
