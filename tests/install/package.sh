#!/usr/bin/env bash
# The Debian package: built by CPack from the build folder, it installs the
# game, its content, the desktop entry, the icon and the man page under /usr
# and depends on the libraries the game links.
# Arguments: the build folder.
set -euo pipefail
build="$(cd "$1" && pwd -P)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "package test: $*"; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
deb="$(ls "$work"/*.deb)"
[ "$(echo "$deb" | wc -l)" -eq 1 ] || fail "expected one package, got: $deb"

dpkg-deb --info "$deb" >"$work/info"
for field in "Package: huelink" "Section: games" "Architecture: $(dpkg --print-architecture)"; do
  grep -q "^ $field\$" "$work/info" || { cat "$work/info"; fail "the control file has no '$field'"; }
done
# Found by dpkg-shlibdeps from the binary's links; the font is named by hand.
depends="$(sed -n 's/^ Depends: //p' "$work/info")"
for package in libc6 libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 fonts-dejavu-core; do
  [[ ", $depends," == *", $package"[\ ,]* ]] || fail "Depends lacks $package: $depends"
done

dpkg-deb --contents "$deb" | awk '{print $NF}' >"$work/contents"
for file in ./usr/bin/huelink ./usr/share/huelink/Scenes/Loading.json ./usr/share/huelink/Images/ui-button.png \
            ./usr/share/applications/huelink.desktop ./usr/share/icons/hicolor/256x256/apps/huelink.png \
            ./usr/share/man/man6/huelink.6; do
  grep -qx -- "$file" "$work/contents" || fail "the package has no $file"
done
outside="$(grep -v -e '^\./$' -e '^\./usr/' "$work/contents" || true)"
[ -z "$outside" ] || fail "the package installs outside /usr: $outside"

dpkg-deb --extract "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/huelink.desktop" || fail "the desktop entry is not valid"
echo "package test: $(basename "$deb") holds the game"
