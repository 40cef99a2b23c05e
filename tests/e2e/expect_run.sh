#!/usr/bin/env bash
# expect_run.sh CODE PATTERN [--absent UNWANTED] -- COMMAND...: runs COMMAND, passes when it
# exits with CODE and its output (stdout and stderr) matches the extended regular expression
# PATTERN, and, when given, does not match UNWANTED.
set -u
code=$1 pattern=$2 unwanted=""
shift 2
if [ "$1" = "--absent" ]; then
  unwanted=$2
  shift 2
fi
shift
out=$("$@" 2>&1)
got=$?
if [ "$got" -ne "$code" ]; then
  printf 'expected exit %s, got %s\n%s\n' "$code" "$got" "$out"
  exit 1
fi
if ! grep -Eq -- "$pattern" <<<"$out"; then
  printf 'output does not match /%s/:\n%s\n' "$pattern" "$out"
  exit 1
fi
if [ -n "$unwanted" ] && grep -Eq -- "$unwanted" <<<"$out"; then
  printf 'output matches /%s/, which it must not:\n%s\n' "$unwanted" "$out"
  exit 1
fi
