#!/usr/bin/env bash
# expect_cloak.sh LOG -- COMMAND...: runs COMMAND (a play that puts on the cloak near an awake
# monster, with an event log) and checks in LOG that the cloak ran once (CLOAK_EFFECT true, then
# false), that a monster looked straight at the player under it (its "unseen" event) and did not
# chase while it ran, and that a monster chased once it had run out.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1
shift 2
run_logged "$log" "$@"

cloak() { jq -s --argjson on "$1" '[.[] | select(.kind == "message" and .id == "CLOAK_EFFECT" and .payload == $on) | .t]' "$log"; }
on=$(cloak true) off=$(cloak false)
[ "$(jq length <<<"$on")" -eq 1 ] && [ "$(jq length <<<"$off")" -eq 1 ] ||
  fail "the cloak should go on and off once: on at $on, off at $off"
from=$(jq '.[0]' <<<"$on") to=$(jq '.[0]' <<<"$off")
window() {
  jq -s --argjson from "$from" --argjson to "$to" "[.[] | select(.t >= \$from and .t < \$to) | select($1)] | length" "$log"
}
[ "$(window '.kind == "monster" and .event == "unseen"')" -ge 1 ] ||
  fail "no monster looked at the player while the cloak ran ($from to $to s); the run shows nothing"
[ "$(window '.kind == "message" and .id == "CHASE" and .payload == true')" -eq 0 ] ||
  fail "a monster chased the cloaked player between $from and $to s"
jq -e -s --argjson to "$to" 'any(.[]; .kind == "message" and .id == "CHASE" and .payload == true and .t >= $to)' "$log" >/dev/null ||
  fail "no monster chased the player after the cloak ran out at $to s"
