#!/usr/bin/env bash
# The install tree moves: install into a prefix, move the prefix, and from a
# third folder the installed game plays a level and prints a level design,
# opening no file of the checkout or the build tree.
# Arguments: the build folder, the source folder.
set -euo pipefail
build="$(cd "$1" && pwd -P)"
source="$(cd "$2" && pwd -P)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "install test: $*"; exit 1; }

cmake --install "$build" --prefix "$work/installed" >"$work/install.log" || { cat "$work/install.log"; fail "the install failed"; }
mv "$work/installed" "$work/moved"
prefix="$work/moved"
mkdir "$work/elsewhere"
cd "$work/elsewhere"

for file in bin/huelink share/huelink/Scenes/Loading.json share/applications/huelink.desktop \
            share/icons/hicolor/256x256/apps/huelink.png share/man/man6/huelink.6; do
  [ -f "$prefix/$file" ] || fail "the install has no $file"
done
[ -x "$prefix/bin/huelink" ] || fail "bin/huelink is not executable"
desktop-file-validate "$prefix/share/applications/huelink.desktop" || fail "the desktop entry is not valid"

# Every file the game names in a file call (opened or only looked at).
traced() {
  local name="$1"; shift
  strace -f -qq -e trace=%file -o "$work/$name.trace" "$prefix/bin/huelink" "$@" >"$work/$name.out" 2>"$work/$name.err" ||
    { cat "$work/$name.err"; fail "huelink $* failed"; }
}
traced autoplay --headless --autoplay 1 --data-dir "$work/data"
traced level --print-level 5
grep -q "^level 1 won" "$work/autoplay.out" || { cat "$work/autoplay.out"; fail "the bot did not win level 1"; }
grep -qx "level 5" "$work/level.out" || { cat "$work/level.out"; fail "--print-level 5 printed no design"; }

for name in autoplay level; do
  # The first argument of each call is its path (execve's too).
  sed -n 's/^[0-9]* *[a-z0-9_]*([^"]*"\([^"]*\)".*/\1/p' "$work/$name.trace" | sort -u >"$work/$name.paths"
  grep -q "^$prefix/share/huelink/Scenes/" "$work/$name.paths" || fail "$name: read no scene from the install"
  # Outside the install and the data folder (and the folders above it, made
  # on the way) only the system's own files.
  outside="$(grep -v -x -e "$prefix/.*" -e "$work/data.*" -e "$work" -e "$(dirname "$work")" \
                        -e '/usr/.*' -e '/lib.*' -e '/etc/.*' -e '/proc/.*' -e '/sys/.*' -e '/dev.*' -e '/run/.*' \
                        -e '/\.flatpak-info' "$work/$name.paths" || true)"
  [ -z "$outside" ] || fail "$name: the game named files outside the install: $outside"
  if grep -q -e "^$source/" -e "^$build/" "$work/$name.paths"; then
    fail "$name: the game named files of the checkout or the build tree"
  fi
done
echo "install test: relocated install plays from $prefix"
