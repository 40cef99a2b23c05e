#!/usr/bin/env bash
# expect_monster.sh LOG caught|hidden [OBJECT...] -- COMMAND...: runs COMMAND, which must exit
# with 0 and write the event log LOG, and checks the monster in it. Both: MONSTER_ACTIVATED
# posted once.
# caught: CHASE true at least once, then DEATH, and INPUT_OFF straight after DEATH; each OBJECT
#         named (a monster's object name) chased at least once.
# hidden: no CHASE true and no DEATH.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1 mode=$2
shift 2
objects=()
while [ "$#" -gt 0 ] && [ "$1" != "--" ]; do
  objects+=("$1")
  shift
done
shift
run_logged "$log" "$@"

# The monster's messages in order, as "ID" or "ID payload".
posts=$(jq -rs '[.[] | select(.kind == "message") | .id + (if has("payload") then " " + (.payload | tostring) else "" end)]
                | map(select(test("^(MONSTER_ACTIVATED|CHASE|DEATH|INPUT_OFF)"))) | .[]' "$log")
count() { grep -cx -- "$1" <<<"$posts"; }
# The monsters that began a chase, by object name, one a line.
chasers=$(jq -rs '[.[] | select(.kind == "monster" and .event == "chase" and .chasing) | .object] | unique | .[]' "$log")

[ "$(count MONSTER_ACTIVATED)" -eq 1 ] || fail "MONSTER_ACTIVATED was posted $(count MONSTER_ACTIVATED) times, not once"
case $mode in
  caught)
    [ "$(count 'CHASE true')" -ge 1 ] || fail "the monster never chased"
    [ "$(count DEATH)" -ge 1 ] || fail "DEATH was never posted"
    first_chase=$(grep -nx 'CHASE true' <<<"$posts" | head -1 | cut -d: -f1)
    death=$(grep -nx DEATH <<<"$posts" | head -1 | cut -d: -f1)
    [ "$first_chase" -lt "$death" ] || fail "DEATH came before any chase"
    after=$(sed -n "$((death + 1))p" <<<"$posts")
    [ "$after" = "INPUT_OFF" ] || fail "after DEATH came '$after', not INPUT_OFF"
    for object in "${objects[@]}"; do
      grep -qx -- "$object" <<<"$chasers" || fail "$object never chased (chasing: $(echo $chasers))"
    done
    ;;
  hidden)
    [ "$(count 'CHASE true')" -eq 0 ] || fail "the monster chased a hidden player"
    [ "$(count DEATH)" -eq 0 ] || fail "a hidden player was caught"
    ;;
  *) fail "unknown mode $mode" ;;
esac
