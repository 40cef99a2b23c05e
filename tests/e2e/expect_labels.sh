#!/usr/bin/env bash
# expect_labels.sh LOG [PATH TEXT]... -- COMMAND...: runs COMMAND, which must exit with 0 and
# write the event log LOG, and checks that for each pair the HUD text at object PATH was once
# set to TEXT (a `label` line).
set -u
. "$(dirname "$0")/logged_run.sh"
log=$1
shift
pairs=()
while [ "$1" != "--" ]; do
  pairs+=("$1" "$2")
  shift 2
done
shift
run_logged "$log" "$@"

for ((i = 0; i < ${#pairs[@]}; i += 2)); do
  path=${pairs[i]} text=${pairs[i + 1]}
  shown=$(jq -rs --arg path "$path" --arg text "$text" \
    '[.[] | select(.kind == "label" and .path == $path and .text == $text)] | length' "$log")
  if [ "$shown" -eq 0 ]; then
    fail "$path never read '$text'; it read: $(jq -rsc --arg path "$path" '[.[] | select(.kind == "label" and .path == $path) | .text]' "$log")"
  fi
done
