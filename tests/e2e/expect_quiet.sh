#!/usr/bin/env bash
# expect_quiet.sh -- COMMAND...: runs COMMAND, passes when it exits with 0 and logs no warning
# and no error, so a scene whose objects are wired wrong is caught where it is shipped.
set -u
shift
out=$("$@" 2>&1)
got=$?
if [ "$got" -ne 0 ]; then
  printf 'expected exit 0, got %s\n%s\n' "$got" "$out"
  exit 1
fi
if grep -E '\[(warning|error)\]' <<<"$out"; then
  printf 'the run logged the warnings or errors above\n'
  exit 1
fi
