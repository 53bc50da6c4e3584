#!/usr/bin/env bash
# Kills the headless game with SIGKILL, again and again, at moments spread over
# its levels' wins and payouts, and checks the save after every kill: it opens
# as it was left (no warning, nothing moved aside), holds its five reminders,
# and its level is never behind a win the game reported (a win is reported
# once it is stored), nor more than one level ahead of it.
#
#   savekill.sh GAME [KILLS] [SEEDS]
#
# GAME is the huelink binary; KILLS (default 300) kills; SEEDS (default 7)
# seeds, taken in turn. Prints one line per kill that breaks a rule, then a
# summary; the status is 1 when any kill broke one.
set -uo pipefail
game="$1"
kills="${2:-300}"
seeds="${3:-7}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$game" --headless --autoplay 1 --seed 2 --data-dir "$work/base" >/dev/null 2>"$work/base.err" ||
  { cat "$work/base.err"; echo "savekill: cannot make the first save"; exit 1; }

# The integer of KEY in a listing of the store.
stored() { sed -n "s/^$1\tint\t//p" "$2"; }

start_level=$(stored CurrentLevelKey <("$game" --print-store --data-dir "$work/base"))
broken=0
ahead=0
for ((kill = 1; kill <= kills; kill++)); do
  data="$work/save"
  rm -rf "$data"
  cp -a "$work/base" "$data"
  seed=$((kill % seeds + 1))
  # A new file: a kill may come before the game has even opened its output.
  rm -f "$work/out"
  "$game" --headless --autoplay 40 --seed "$seed" --data-dir "$data" >"$work/out" 2>"$work/err" &
  pid=$!
  # Wait for one to three reported levels, then a few milliseconds more: the
  # kill lands anywhere in the next level, its payout and its win included.
  wanted=$((RANDOM % 3 + 1))
  while kill -0 "$pid" 2>/dev/null && [ "$(cat "$work/out" 2>/dev/null | grep -c '^level ')" -lt "$wanted" ]; do
    sleep 0.0005
  done
  sleep "0.00$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null

  # The level that the reported lines leave stored.
  reported=$start_level
  while read -r _ number outcome _; do
    if [ "$outcome" = won ]; then reported=$((number + 1)); else reported=$number; fi
  done < <(grep -s '^level ' "$work/out")

  problem=""
  "$game" --print-store --data-dir "$data" >"$work/store" 2>"$work/store.err" || problem="the listing failed"
  [ -s "$work/store.err" ] && problem="the listing said: $(head -c 200 "$work/store.err")"
  level=$(stored CurrentLevelKey "$work/store")
  money=$(stored MoneyAmountKey "$work/store")
  if [ -z "$problem" ]; then
    if [ -z "$level" ] || [ "$level" -lt "$reported" ]; then
      problem="level ${level:-none} is behind the reported $reported"
    elif [ "$level" -gt $((reported + 1)) ]; then
      problem="level $level is more than one ahead of the reported $reported"
    elif [ "${money:-0}" -lt 0 ]; then
      problem="money $money below 0"
    fi
    [ "${level:-0}" -gt "$reported" ] && ahead=$((ahead + 1))
  fi
  if [ -z "$problem" ]; then
    reminders=$("$game" --print-notifications --data-dir "$data" 2>&1 | grep -c '^scheduled')
    [ "$reminders" -eq 5 ] || problem="$reminders reminders instead of 5"
  fi
  if [ -z "$problem" ]; then
    "$game" --headless --data-dir "$data" >/dev/null 2>"$work/open.err" || problem="the next launch failed"
    [ -s "$work/open.err" ] && problem="the next launch said: $(head -c 200 "$work/open.err")"
    [ -n "$(find "$data" -name '*.corrupt-*')" ] && problem="the next launch moved files aside"
  fi
  if [ -n "$problem" ]; then
    echo "kill $kill (seed $seed): $problem"
    broken=$((broken + 1))
  fi
done
echo "savekill: $kills kills, $broken broke a rule; $ahead came after a stored win that was not reported yet"
[ "$broken" -eq 0 ]
