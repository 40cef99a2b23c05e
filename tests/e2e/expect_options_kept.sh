#!/usr/bin/env bash
# expect_options_kept.sh DATA PATTERN -- COMMAND...: runs COMMAND (a play script that changes
# options) on a fresh data folder DATA, then runs the game again on that folder for a moment,
# and passes when the second run's line of the options in force matches PATTERN.
set -u
data=$1 pattern=$2
shift 3
rm -rf "$data"
first=$("$@" --data-dir "$data" 2>&1) || { printf 'the first run failed:\n%s\n' "$first"; exit 1; }
game=$1
second=$("$game" --headless --scene Menu --seconds 0.1 --data-dir "$data" 2>&1) ||
  { printf 'the second run failed:\n%s\n' "$second"; exit 1; }
line=$(grep -o 'options in force: .*' <<<"$second")
grep -Eq -- "$pattern" <<<"$line" || { printf 'the second run has "%s"; expected /%s/\n' "$line" "$pattern"; exit 1; }
exit 0
