# Sourced by the expect_*.sh checks of a play that writes an event log: `run_logged LOG
# COMMAND...` runs the game, keeps its output for failure messages, and stops the check unless
# the game exited with 0 and wrote LOG; `fail MESSAGE` stops it with the game's output.
fail() {
  printf '%s\n%s\n' "$1" "${out:-}"
  exit 1
}

run_logged() {
  local log=$1 got
  shift
  rm -f "$log"
  out=$("$@" 2>&1)
  got=$?
  [ "$got" -eq 0 ] || fail "expected exit 0, got $got"
  [ -s "$log" ] || fail "no event log at $log"
}
