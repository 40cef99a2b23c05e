#!/usr/bin/env bash
# expect_road.sh [--events NAME PARAMS COUNT]... LOG DATA COINS SCENE... -- COMMAND...: runs
# COMMAND, a play script that writes the event log LOG, on a fresh data folder DATA (a run
# before would make a win the day's second), and passes when it exits with 0, the log names
# exactly the scenes SCENE... in that order, and the result screens paid COINS (the analytics
# events "Coins" with "Earned", in order). Each --events asks for exactly COUNT analytics
# events NAME whose parameters include PARAMS ("KEY=VALUE,KEY=VALUE", or "-" for any). Each
# --sound asks for at least one `sound` line of GROUP and VARIATION at OBJECT ("" for a flat
# sound, or for the clip of an audio source that has no group).
set -u
. "$(dirname "$0")/logged_run.sh"
checks=()
sounds=()
while [ "$1" = "--events" ] || [ "$1" = "--sound" ]; do
  if [ "$1" = "--events" ]; then
    checks+=("$2" "$3" "$4")
  else
    sounds+=("$2" "$3" "$4")
  fi
  shift 4
done
log=$1 data=$2 coins=$3
shift 3
expected=()
while [ "$1" != "--" ]; do expected+=("$1"); shift; done
shift
rm -rf "$data"
run_logged "$log" "$@" --data-dir "$data"

scenes=$(jq -rs '[.[] | select(.kind == "scene") | .name] | join(" ")' "$log")
[ "$scenes" = "${expected[*]}" ] || fail "scenes in the log: $scenes; expected: ${expected[*]}"
paid=$(jq -rs '[.[] | select(.kind == "analytics" and .name == "Coins") | .params.Earned] | join(" ")' "$log")
[ "$paid" = "$coins" ] || fail "coins earned in the log: '$paid'; expected: $coins"

for ((i = 0; i < ${#checks[@]}; i += 3)); do
  name=${checks[i]} params=${checks[i + 1]} count=${checks[i + 2]}
  [ "$params" = "-" ] && params=""
  n=$(jq -s --arg name "$name" --arg params "$params" '
        ($params | split(",") | map(select(length > 0) | capture("^(?<k>[^=]+)=(?<v>.*)$"))) as $want
        | [.[] | select(.kind == "analytics" and .name == $name)
               | select(.params as $p | all($want[]; ($p[.k] | tostring) == .v))] | length' "$log")
  [ "$n" = "$count" ] || fail "analytics '$name' with '${checks[i + 1]}': $n in the log; expected: $count"
done

for ((i = 0; i < ${#sounds[@]}; i += 3)); do
  heard=$(jq -s --arg group "${sounds[i]}" --arg variation "${sounds[i + 1]}" --arg object "${sounds[i + 2]}" \
    '[.[] | select(.kind == "sound" and .group == $group and .variation == $variation and .object == $object)] | length' "$log")
  [ "$heard" -gt 0 ] || fail "no sound '${sounds[i]}' '${sounds[i + 1]}' at '${sounds[i + 2]}'; heard: $(jq -rsc '[.[] | select(.kind == "sound") | [.group, .variation, .object]] | unique' "$log")"
done
exit 0
