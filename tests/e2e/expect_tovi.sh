#!/usr/bin/env bash
# expect_tovi.sh LOG COUNT -- COMMAND...: runs COMMAND (a tovi play with an event log) and checks
# the monster's view in LOG: GHOST_VISION true with INPUT_OFF, then 4 s later GHOST_VISION false
# with INPUT_ON, the first use reported once, and the tovi counter ending at COUNT.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1
count=$2
shift 3
run_logged "$log" "$@"

posts=$(jq -c -s '[.[] | select(.kind == "message")]' "$log")
on=$(jq '[.[] | select(.id == "GHOST_VISION" and .payload == true)] | first | .t // empty' <<<"$posts")
[ -n "$on" ] || fail "the monster's view never started"
off=$(jq '[.[] | select(.id == "GHOST_VISION" and .payload == false)] | first | .t // empty' <<<"$posts")
[ -n "$off" ] || fail "the monster's view never ended"
jq -e -n --argjson on "$on" --argjson off "$off" '($off - $on - 4 | fabs) < 0.05' >/dev/null ||
  fail "the view lasted $(jq -n "$off - $on") s, not 4"
for when in "$on INPUT_OFF" "$off INPUT_ON"; do
  set -- $when
  jq -e --argjson t "$1" --arg id "$2" 'any(.[]; .id == $id and ((.t - $t) | fabs) < 0.001)' <<<"$posts" >/dev/null ||
    fail "$2 did not come with the view's change at $1 s"
done
used=$(jq -s '[.[] | select(.kind == "analytics" and .name == "First tovi used")] | length' "$log")
[ "$used" -eq 1 ] || fail "\"First tovi used\" was sent $used times"
last=$(jq -r -s '[.[] | select(.kind == "label" and .path == "HUD/ToviButton/Count")] | last | .text' "$log")
[ "$last" = "$count" ] || fail "the tovi counter ends at '$last', not $count"
