#!/usr/bin/env bash
# Writes the screenshots of docs/: the main menu and levels 1, 5, 16 and 24 in
# a 405 x 720 and a 405 x 877 window, and level 16 in a 1280 x 720 one. Each
# runs the game in its own virtual display with a save prepared for it.
# Needs xvfb-run, xdotool and sqlite3. Usage: tools/screenshots/shots.sh HUELINK [OUT]
set -euo pipefail
huelink="$1"
out="${2:-docs}"
mkdir -p "$out"

# shot FILE WIDTH HEIGHT LEVEL MENU: MENU 1 shows the main menu, 0 starts the level at once.
shot() {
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
    window="$(timeout 20 xdotool search --sync --name "^Huelink$" | head -n 1)"
    xdotool windowsize "$window" "$3" "$4"
    xdotool windowmove "$window" 0 0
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
