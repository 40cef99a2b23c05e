#!/usr/bin/env bash
# expect_potions.sh LOG -- COMMAND...: runs COMMAND (mansion_potions.play with an event log) and
# checks the chaining of the Mansion's effects in LOG. Basic effects by bottle kind: limited
# vision, money-bags vision; compound slots (running basic k, bottle i -> i + 2k): drunk,
# cloak, sprint, extra tovis. The third effect's countdown must finish at its duration and end it.
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1
shift 2
run_logged "$log" "$@"

basic=(LIMITED_VISION_EFFECT BAGS_VISION_EFFECT)
compound=(DRUNK_EFFECT CLOAK_EFFECT SPRINT_EFFECT EXTRA_TOVIS_EFFECT)
durations='{"LIMITED_VISION_EFFECT":20,"BAGS_VISION_EFFECT":20,"DRUNK_EFFECT":15,"CLOAK_EFFECT":20,"SPRINT_EFFECT":30,"EXTRA_TOVIS_EFFECT":3}'
mapfile -t kinds < <(jq -r 'select(.kind == "message" and .id == "POTION_CONSUMED") | .payload' "$log")
[ "${#kinds[@]}" -eq 3 ] || fail "${#kinds[@]} bottles were drunk, not 3"
expected="${basic[${kinds[0]}]} ${compound[$((kinds[1] + 2 * kinds[0]))]} ${basic[${kinds[2]}]}"
started=$(jq -r -s '[.[] | select(.kind == "message" and (.id | endswith("_EFFECT")) and (.payload == true or .id == "EXTRA_TOVIS_EFFECT")) | .id] | join(" ")' "$log")
[ "$started" = "$expected" ] || fail "bottles of kinds ${kinds[*]} started '$started', not '$expected'"
countdowns=$(jq -r -s '[.[] | select(.kind == "message" and .id == "COUNTDOWN") | .payload] | join(" ")' "$log")
want=$(for effect in $expected; do jq -r --arg e "$effect" '.[$e]' <<<"$durations"; done | paste -sd' ')
[ "$countdowns" = "$want" ] || fail "the countdowns were '$countdowns', not '$want'"
last=${expected##* }
jq -e -s --arg last "$last" --argjson d "$(jq --arg e "$last" '.[$e]' <<<"$durations")" '
  ([.[] | select(.kind == "message" and .id == "COUNTDOWN")] | last | .t) as $start
  | ([.[] | select(.kind == "message" and .id == "COUNTDOWN_FINISHED")] | last | .t) as $done
  | ($done != null) and ((($done - $start) - $d) | fabs) < 0.05
    and any(.[]; .kind == "message" and .id == $last and .payload == false and .t >= $done)' "$log" >/dev/null ||
  fail "the last effect ($last) was not ended by its countdown at its duration"
