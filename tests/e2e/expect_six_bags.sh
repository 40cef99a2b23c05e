#!/usr/bin/env bash
# expect_six_bags.sh LOG TERMS -- COMMAND...: runs COMMAND, which must exit with 0 and write the
# event log LOG of a Casual match in which six bags are collected, and checks that log: six bags
# found, the monster woken once and right after the third, the objective label through "3/6" to
# the escape text of the terms file TERMS, and the bag analytics.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1 terms=$2
shift 3
run_logged "$log" "$@"

query() { jq -rs "$1" "$log"; }
escape=$(jq -r '.terms.FindTheExitAndEscape' "$terms")
messages='[.[] | select(.kind == "message") | .id]'
labels='[.[] | select(.kind == "label" and .path == "HUD/Objective") | .text]'
events() { query "[.[] | select(.kind == \"analytics\" and .name == \"$1\")] | length"; }

found=$(query "$messages | map(select(. == \"MONEY_BAG_FOUND\")) | length")
[ "$found" -eq 6 ] || fail "MONEY_BAG_FOUND was posted $found times, not 6"
woken=$(query "$messages | map(select(. == \"MONSTER_ACTIVATED\")) | length")
[ "$woken" -eq 1 ] || fail "MONSTER_ACTIVATED was posted $woken times, not once"
after=$(query "$messages | . as \$ids | [range(length) | select(\$ids[.] == \"MONEY_BAG_FOUND\")][2] as \$third
               | \$ids[\$third + 1]")
[ "$after" = "MONSTER_ACTIVATED" ] || fail "the message after the third bag is $after, not MONSTER_ACTIVATED"
[ "$(query "$labels | any(endswith(\"3/6\"))")" = "true" ] || fail "the objective label never read 3/6"
last=$(query "$labels | last")
[ "$last" = "$escape" ] || fail "the objective label ends on '$last', not '$escape'"
[ "$(events "Bag collected")" -eq 6 ] || fail "'Bag collected' was sent $(events "Bag collected") times, not 6"
[ "$(events "All bags collected")" -eq 1 ] || fail "'All bags collected' was sent $(events "All bags collected") times"
