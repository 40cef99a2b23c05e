#!/usr/bin/env bash
# expect_win.sh LOG DATA BAGS win|prison -- COMMAND...: plays a map as any player would, with a
# play script written for it into DATA: after the level's set-up, BAGS times over walk to the
# nearest bag still out, look at it and tap it; then walk to the exit door, look at it and tap
# it. COMMAND (the game, without --play) must exit with 0 and write the event log LOG. Passes
# when the objective label asked for BAGS bags, BAGS were found, and the map was left:
#   win:    WIN posted once, then the road leaves for "Outro" or "PostGameAd";
#   prison: no WIN, the preference "prison" set to 1, then "MenuLoader".
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1 data=$2 bags=$3 exit_kind=$4
shift 5
rm -rf "$data"
mkdir -p "$data"
play=$data/win.play
{
  echo "# the bags of the level's own set-up are out after its first second"
  echo "wait 1.2"
  for ((i = 0; i < bags; i++)); do
    printf 'walk-to tag:MoneyBag\nlook-at tag:MoneyBag\ntap tag:MoneyBag\n'
  done
  printf 'walk-to name:ExitDoor\nlook-at name:ExitDoor\ntap name:ExitDoor\n'
  echo "# the escape fades out over 4 s before the next scene"
  echo "wait 6"
  echo "quit"
} >"$play"
run_logged "$log" "$@" --play "$play" --data-dir "$data/player"

asked=$(jq -rs 'first(.[] | select(.kind == "label" and .path == "HUD/Objective") | .text)' "$log")
[[ "$asked" == *"/$bags" ]] || fail "the objective asked '$asked', not for $bags bags"
found=$(jq -s '[.[] | select(.kind == "message" and .id == "MONEY_BAG_FOUND")] | length' "$log")
[ "$found" -eq "$bags" ] || fail "$found bags were found, not $bags"
wins=$(jq -s '[.[] | select(.kind == "message" and .id == "WIN")] | length' "$log")
after=$(jq -rs 'first(.[] | select(.kind == "scene" and .t > 0) | .name) // "none"' "$log")
case $exit_kind in
  win)
    [ "$wins" -eq 1 ] || fail "WIN was posted $wins times, not once"
    [[ "$after" == Outro || "$after" == PostGameAd ]] || fail "the level was left for '$after'"
    ;;
  prison)
    [ "$wins" -eq 0 ] || fail "the prison's exit posted WIN"
    prison=$(jq -rs 'first(.[] | select(.kind == "pref" and .key == "prison") | .value) // "unset"' "$log")
    [ "$prison" = 1 ] || fail "the preference prison is '$prison', not 1"
    [ "$after" = MenuLoader ] || fail "the prison was left for '$after', not MenuLoader"
    ;;
  *) fail "unknown exit $exit_kind" ;;
esac
exit 0
