#!/usr/bin/env bash
# expect_consent_first.sh LOG DATA ANSWER -- COMMAND...: runs COMMAND, a play script that writes
# the event log LOG, on a fresh data folder DATA, and answers the consent screen with the analytics event
# ANSWER, and passes when that answer is logged once and no analytics event was logged in a
# frame before it: nothing leaves before the player has answered.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1 data=$2 answer=$3
shift 4
rm -rf "$data"
run_logged "$log" "$@" --data-dir "$data"
answered=$(jq -s --arg answer "$answer" '[.[] | select(.kind == "analytics" and .name == $answer)] | length' "$log")
[ "$answered" = 1 ] || fail "'$answer' is in the log $answered times; expected once"
early=$(jq -rs --arg answer "$answer" '
  ([.[] | select(.kind == "analytics" and .name == $answer)][0].frame) as $at
  | [.[] | select(.kind == "analytics" and .frame < $at) | .name] | join(", ")' "$log")
[ -z "$early" ] || fail "analytics before the answer: $early"
exit 0
