#!/usr/bin/env bash
# Times the start-up of Tarvel's main window against a bare Qt window.
# Usage: bench/startup.sh [runs]   (needs a display; falls back to offscreen)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-30}"
bin=build-bench/bench/tarvel_startup
[ -n "${DISPLAY:-}" ] || export QT_QPA_PLATFORM=offscreen
time_it() {
  local start end
  start=$(date +%s%N)
  for _ in $(seq "$runs"); do "$bin" "$@" >/dev/null 2>&1; done
  end=$(date +%s%N)
  echo $(( (end - start) / runs / 1000 ))
}
bare=$(time_it bare)
main=$(time_it)
echo "bare Qt window: ${bare} us per start"
echo "Tarvel main window: ${main} us per start"
awk -v a="$main" -v b="$bare" 'BEGIN { printf "ratio: %.2f\n", a / b }'
