#!/usr/bin/env bash
# window_bench.sh MANSION_WINDOW_BENCH [SECONDS]: the Mansion's chase in a 1280x720 window under
# Xvfb, drawn by Mesa's software rasteriser on four threads (LP_NUM_THREADS=4), for SECONDS of
# real time (default 10). Prints the program's line: frames per second (target 60 or more), the
# frame time 99% of frames kept within (under 25 ms) and peak resident memory (100 MB or less).
# Skips, saying so, when xvfb-run is missing. Run it with `cmake --build BUILD --target
# window_bench`; scripts/bench runs it with the others.
set -u
bench=$1 seconds=${2:-10}
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window_bench: skipped: xvfb-run is not installed (scripts/setup installs it)"
  exit 0
fi
LP_NUM_THREADS=4 xvfb-run -a -s '-screen 0 1280x720x24' "$bench" --seconds "$seconds"
