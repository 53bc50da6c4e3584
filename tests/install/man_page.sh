#!/usr/bin/env bash
# The man page says what --help says: every line of the help text is in the
# rendered page, and groff finds nothing to warn about.
# Arguments: the huelink binary, the man page.
set -euo pipefail
huelink="$1"
page="$2"
fail() { echo "man page test: $*"; exit 1; }

warnings="$(groff -man -ww -z "$page" 2>&1)"
[ -z "$warnings" ] || fail "groff warns: $warnings"
# One long line of text, runs of blanks as one space.
flat() { tr -s ' \n\t' '   '; }
rendered="$(groff -man -Tascii -P-cbou "$page" | flat)"
ASAN_OPTIONS=detect_leaks=0 "$huelink" --help | sed 's/^Usage: //' | while IFS= read -r line; do
  [ -n "$line" ] || continue
  text="$(printf '%s' "$line" | flat)"
  text="${text# }"
  [[ "$rendered" == *"$text"* ]] || fail "the man page lacks the help line '$line'"
done
head -n 1 "$page" | grep -q '^\.TH HUELINK 6 ' || fail "the page is not in section 6"
echo "man page test: $(basename "$page") carries the help text"
