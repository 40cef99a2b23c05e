#!/usr/bin/env bash
# expect_sprint.sh LOG -- COMMAND...: runs COMMAND (mansion_sprint.play with an event log) and
# checks the free sprint in LOG: the counter shows 0:06 down to 0:00 one second apart and empties
# a second later, and the second press pauses the game for the offer window.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1
shift 2
run_logged "$log" "$@"

labels=$(jq -c -s '[.[] | select(.kind == "label" and .path == "HUD/Sprint/Counter")]' "$log")
texts=$(jq -r 'map(.text) | join(",")' <<<"$labels")
[ "$texts" = "0:06,0:05,0:04,0:03,0:02,0:01,0:00," ] || fail "the sprint counter showed '$texts'"
jq -e '[range(1; length) as $i | (.[$i].t - .[$i - 1].t - 1 | fabs) < 0.02] | all' <<<"$labels" >/dev/null ||
  fail "the sprint counter did not change once a second: $(jq -c 'map(.t)' <<<"$labels")"
ended=$(jq '.[-1].t' <<<"$labels")
jq -e -s --argjson ended "$ended" \
  'any(.[]; .kind == "message" and .id == "PAUSE" and .payload == true and .t > $ended)' "$log" >/dev/null ||
  fail "the second press did not pause the game for the offer window"
