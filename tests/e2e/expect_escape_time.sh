#!/usr/bin/env bash
# expect_escape_time.sh LOG DATA -- COMMAND...: runs COMMAND, a play script that escapes and
# reaches the win screen on a fresh data folder DATA, writing the event log LOG, and checks that
# the escape has one time: the win screen's time, its best time (a new best, the first
# escape), the best-time panel and the "Level finished" report all give the same seconds.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1 data=$2
shift 3
rm -rf "$data"
run_logged "$log" "$@" --data-dir "$data"

label() { jq -rs --arg path "$1" '[.[] | select(.kind == "label" and .path == $path) | .text] | last // ""' "$log"; }
reported=$(jq -rs '[.[] | select(.kind == "analytics" and .name == "Level finished" and .params.Reason == "Win")
                    | .params["Game duration"]] | last // ""' "$log")
[ -n "$reported" ] || fail "no 'Level finished' report of the win"
time=$(printf '%02d:%02d' $((reported / 60)) $((reported % 60)))
[ "$(label Win/NormalPanel/CurrentTime)" = "You escaped in $time" ] ||
  fail "the win screen reads '$(label Win/NormalPanel/CurrentTime)'; the report says $reported s"
[ "$(label Win/NormalPanel/BestTime)" = "New best time! You escaped in $time" ] ||
  fail "the best time reads '$(label Win/NormalPanel/BestTime)'; the report says $reported s"
[ "$(label Win/NormalPanel/BestTimes/Time)" = "$time" ] ||
  fail "the best-time panel reads '$(label Win/NormalPanel/BestTimes/Time)'; the report says $reported s"
