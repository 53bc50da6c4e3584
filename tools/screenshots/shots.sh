#!/usr/bin/env bash
# Writes the screenshots of docs/: the main menu and levels 1, 5, 16 and 24 in
# a 405 x 720 and a 405 x 877 window, and level 16 in a 1280 x 720 one. Each
# runs the game in its own virtual display with a save prepared for it.
# Needs xvfb-run, xdotool and sqlite3. Usage: tools/screenshots/shots.sh HUELINK [OUT]
set -euo pipefail
huelink="$1"
out="${2:-docs}"
mkdir -p "$out"

# The width and height of a PNG file, from its header.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}

# shot FILE WIDTH HEIGHT LEVEL MENU: MENU 1 shows the main menu, 0 starts the level at once.
# Should the window still miss its size, the picture is taken again.
shot() {
  for _ in 1 2 3 4 5; do
    shot_once "$@"
    [ "$(png_size "$out/$1")" = "$2x$3" ] && return 0
  done
  echo "shots: $1 stayed at $(png_size "$out/$1"), not $2x$3" >&2
  return 1
}

shot_once() {
  local file="$1" width="$2" height="$3" level="$4" menu="$5" data
  data="$(mktemp -d)"
  "$huelink" --headless --data-dir "$data" >/dev/null 2>&1
  local sql="INSERT INTO key_values VALUES('CurrentLevelKey', 'int', $level)
             ON CONFLICT (key) DO UPDATE SET value = excluded.value;"
  # Without the first-opening mark the game starts the stored level at once.
  [ "$menu" = 1 ] || sql="$sql DELETE FROM key_values WHERE key = 'FirtOpenKey';"
  sqlite3 "$data/save.db" "$sql"
  xvfb-run -a -s "-screen 0 ${width}x${height}x24" bash -c '
    "$0" --data-dir "$1" --screenshot "$2" --frames 400 2>/dev/null &
    game=$!
    # The game is held while its window takes the size: its frames are not paced.
    window=""
    for _ in $(seq 2000); do
      window="$(xdotool search --name "^Huelink$" 2>/dev/null | head -n 1)"
      [ -n "$window" ] && break
      sleep 0.01
    done
    kill -STOP "$game"
    xdotool windowsize --sync "$window" "$3" "$4"
    xdotool windowmove "$window" 0 0
    kill -CONT "$game"
    wait "$game"' "$huelink" "$data" "$out/$file" "$width" "$height"
  rm -rf "$data"
}

for size in 405x720 405x877; do
  width="${size%x*}"
  height="${size#*x}"
  shot "menu-$size.png" "$width" "$height" 5 1 &
  for level in 1 5 16 24; do
    shot "level$level-$size.png" "$width" "$height" "$level" 0 &
  done
  wait
done
shot "level16-1280x720.png" 1280 720 16 0
