#!/usr/bin/env bash
# window_bench.sh HORROR [SECONDS]: the Mansion in a 1280x720 window under Xvfb (Mesa's software
# renderer) for SECONDS of play (default 5), through the game's --stats line: frames per second
# (target 60 or more) and peak resident memory (target under 300 MB). Skips, saying so, when
# xvfb-run is missing. Run it with `cmake --build BUILD --target window_bench`.
set -u
horror=$1 seconds=${2:-5}
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "window_bench: skipped: xvfb-run is not installed (scripts/setup installs it)"
  exit 0
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$(xvfb-run -a -s '-screen 0 1280x720x24' "$horror" --scene Mansion --seconds "$seconds" --stats \
  --data-dir "$work/data" 2>&1)
code=$?
line=$(grep -o 'run stats: .*' <<<"$out" | tail -n 1)
if [ "$code" -ne 0 ] || [ -z "$line" ] || grep -q 'no window could open' <<<"$out"; then
  printf 'window_bench: the windowed run failed (exit %s):\n%s\n' "$code" "$out"
  exit 1
fi
fps=$(sed -E 's/.* ([0-9.]+) fps.*/\1/' <<<"$line")
mb=$(sed -E 's/.*memory ([0-9]+) MB.*/\1/' <<<"$line")
verdict() { if awk "BEGIN { exit !($1) }"; then echo met; else echo missed; fi; }
echo "window_bench: the Mansion at 1280x720 under Xvfb, ${seconds} s: $line"
printf '%-28s %8s fps   target 60 or more: %s\n' "BM_MansionWindow/fps" "$fps" "$(verdict "$fps >= 60")"
printf '%-28s %8s MB    target under 300 MB: %s\n' "BM_MansionWindow/peak_rss" "$mb" "$(verdict "$mb < 300")"
