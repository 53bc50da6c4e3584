#!/usr/bin/env bash
# The game reads only the content installed beside it: the binary copied
# alone to another folder, with the checkout and the build trees in place and
# the checkout as the working folder, stops with one line naming the folder
# it looked in, and names no file outside that folder and the system's.
# Arguments: the binary, the source folder. A binary that is not there (a
# build tree not built yet) skips the test with status 77.
set -euo pipefail
binary="$1"
source="$(cd "$2" && pwd -P)"
[ -f "$binary" ] || { echo "alone test: no $binary; build that tree first"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "alone test: $*"; exit 1; }

mkdir "$work/alone"
cp "$binary" "$work/alone/huelink"
looked="$work/share/huelink"
cd "$source"

for run in "--print-level 5" "--headless"; do
  status=0
  # shellcheck disable=SC2086
  ASAN_OPTIONS=detect_leaks=0 strace -f -qq -e trace=%file -o "$work/trace" "$work/alone/huelink" $run \
    >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 1 ] || fail "huelink $run ended with $status instead of 1: $(cat "$work/out" "$work/err")"
  [ ! -s "$work/out" ] || fail "huelink $run printed: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "huelink $run did not stop with one line: $(cat "$work/err")"
  grep -qF "$looked" "$work/err" || fail "huelink $run does not name $looked: $(cat "$work/err")"

  # The first argument of each file call is its path (execve's too).
  sed -n 's/^[0-9]* *[a-z0-9_]*([^"]*"\([^"]*\)".*/\1/p' "$work/trace" | sort -u >"$work/paths"
  outside="$(grep -v -x -e "$work/alone/huelink" -e "$looked/.*" \
                        -e '/usr/.*' -e '/lib.*' -e '/etc/.*' -e '/proc/.*' -e '/sys/.*' -e '/dev.*' \
                        "$work/paths" || true)"
  [ -z "$outside" ] || fail "huelink $run named files outside its own folder: $outside"
done
echo "alone test: $binary copied alone stops with: $(cat "$work/err")"
