#!/usr/bin/env bash
# expect_meat.sh LOG -- COMMAND...: runs COMMAND, which must exit with 0 and write the event log
# LOG, and checks the dog and its meat in it: a piece picked up and thrown, the dog noticing it
# (MEAT_CONSUMED) and giving up its chase at once, then eating, standing still from the start
# of the meal to its end.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1
shift 2
run_logged "$log" "$@"

posts=$(jq -r 'select(.kind == "message") | .id + (if has("payload") then " " + (.payload | tostring) else "" end)' "$log")
for id in MEAT_COLLECTED MEAT_LEFT MEAT_CONSUMED; do
  grep -qx "$id" <<<"$posts" || fail "$id was never posted"
done
after=$(grep -x -A1 MEAT_CONSUMED <<<"$posts" | sed -n 2p)
[ "$after" = "CHASE false" ] || fail "after MEAT_CONSUMED came '$after', not CHASE false"
meal=$(jq -rs '[.[] | select(.kind == "monster" and .object == "Enemy_Dog" and (.event == "eat" or .event == "eaten"))]' "$log")
[ "$(jq 'length' <<<"$meal")" -ge 2 ] || fail "the dog never ate a whole meal"
moved=$(jq '[.[0].position, .[1].position] | transpose | map((.[0] - .[1]) | fabs) | max' <<<"$meal")
jq -e --argjson m "$moved" -n '$m < 0.05' >/dev/null || fail "the dog moved $moved m while it ate"
