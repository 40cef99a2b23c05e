#!/usr/bin/env bash
# expect_one_run_per_folder.sh DATA -- COMMAND...: while COMMAND runs on the data folder DATA (it
# must run long: it is stopped once the check is done), a second run on it is refused with exit
# 2 and a clear message.
set -u
data=$1
shift 2
rm -rf "$data"
"$@" --data-dir "$data" >"$data.first.out" 2>&1 &
first=$!
# The first run holds the folder once its lock cannot be taken. A slow start (sanitizers on a
# busy machine) gets a minute; a second run started before the first holds it would be the one
# that keeps running, so the check stops there instead.
held=false
for _ in $(seq 1200); do
  [ -e "$data/lock" ] && ! flock -n "$data/lock" true && { held=true; break; }
  sleep 0.05
done
if ! $held; then
  kill "$first"; wait "$first"
  echo "the first run did not take the data folder's lock within a minute"; exit 1
fi
out=$(timeout 120 "$@" --data-dir "$data" 2>&1)
got=$?
kill "$first"
wait "$first"
[ "$got" -eq 2 ] || { printf 'the second run: expected exit 2, got %s\n%s\n' "$got" "$out"; exit 1; }
grep -q "is in use by another run of the game" <<<"$out" || { printf 'no clear message:\n%s\n' "$out"; exit 1; }
