#!/usr/bin/env bash
# The page's frame rate at pixel ratio 3 for each render scale, for builds of the page run in
# turn (interleaved), one bench.mjs round each, Chromium pinned to cores 8 to 11 (BROWSER_CORES).
# Then min/median/max per build, scale and screen.
#   bench/web_render_scale.sh [-n ROUNDS] [-c "1 0.5 auto"] PAGE_DIR...
# VX_COMPOSITING and VX_UNPACED pass on to the browser (see tests/web/harness.mjs).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/pinned.sh"
rounds=2 scales="1 0.5 auto"
while getopts n:c: option; do
  case $option in
    n) rounds=$OPTARG ;;
    c) scales=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: bench/web_render_scale.sh [-n ROUNDS] [-c SCALES] PAGE_DIR..." >&2; exit 2; }
wrapper=$(mktemp)
trap 'rm -f "$wrapper"' EXIT
printf '#!/bin/sh\nexec taskset -c %s /usr/bin/chromium "$@"\n' "${BROWSER_CORES:-8-11}" >"$wrapper"
chmod +x "$wrapper"
declare -A fps settled
uptime
for ((round = 1; round <= rounds; ++round)); do
  for scale in $scales; do
    for ((b = 1; b <= $#; ++b)); do
      out=$(VX_CHROMIUM=$wrapper node "$here/../tests/web/bench.mjs" "${!b}" 1 "render-scale=$scale")
      for size in 390x844 844x390; do
        f=$(sed -n "s/^autopilot run at $size.*median \([0-9.]*\) .*/\1/p" <<<"$out")
        s=$(grep -A1 "^autopilot run at $size" <<<"$out" | sed -n 's/.*\(settled on\|render scale\) \([0-9.]*\).*/\2/p')
        echo "round $round, scale $scale, ${!b}, $size: $f fps (drawn at $s)"
        fps[$b,$scale,$size]+="$f " settled[$b,$scale,$size]+="$s "
      done
    done
  done
done
uptime
for ((b = 1; b <= $#; ++b)); do
  for scale in $scales; do
    for size in 390x844 844x390; do
      spread "${!b} at $scale, $size: fps" ${fps[$b,$scale,$size]}
      [[ $scale == auto ]] && echo "  settled on: ${settled[$b,$scale,$size]}"
    done
  done
done
