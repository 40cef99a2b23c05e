#!/usr/bin/env bash
# expect_road.sh LOG DATA COINS SCENE... -- COMMAND...: runs COMMAND, a play script that writes
# the event log LOG, on a fresh data folder DATA (a run before would make this win the day's
# second), and passes when it exits with 0, the log names exactly the scenes SCENE... in that
# order, and the win paid COINS coins (the analytics event "Coins" with "Earned").
set -u
log=$1 data=$2 coins=$3
shift 3
expected=()
while [ "$1" != "--" ]; do expected+=("$1"); shift; done
shift
rm -rf "$log" "$data"
out=$("$@" --data-dir "$data" 2>&1)
got=$?
fail() {
  printf '%s\n%s\n' "$1" "$out"
  exit 1
}
[ "$got" -eq 0 ] || fail "expected exit 0, got $got"
[ -s "$log" ] || fail "no event log at $log"

scenes=$(jq -rs '[.[] | select(.kind == "scene") | .name] | join(" ")' "$log")
[ "$scenes" = "${expected[*]}" ] || fail "scenes in the log: $scenes; expected: ${expected[*]}"
paid=$(jq -rs '[.[] | select(.kind == "analytics" and .name == "Coins") | .params.Earned] | join(" ")' "$log")
[ "$paid" = "$coins" ] || fail "coins earned in the log: '$paid'; expected: $coins"
