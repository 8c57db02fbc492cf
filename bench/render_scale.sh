#!/usr/bin/env bash
# Frame rate of the crowded track at each render scale for builds of the crowded-track bench, run
# in turn (interleaved), with the CPU time all the process's threads spent per frame (which the
# load of other programs inflates far less than the frame rate); then min/median/max per build
# and scale.
#   bench/render_scale.sh [-n ROUNDS] [-s WxH] [-f FRAMES] [-c SCALES] BENCH...
#   (defaults 3, 1280x960, 600, "1 0.5"; BENCH is a build's vx_desktop_fps_bench)
set -euo pipefail
here=$(dirname "$0")
source "$here/pinned.sh"
rounds=3 size=1280x960 frames=600 scales="1 0.5"
while getopts n:s:f:c: option; do
  case $option in
    n) rounds=$OPTARG ;;
    s) size=$OPTARG ;;
    f) frames=$OPTARG ;;
    c) scales=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: bench/render_scale.sh [-n ROUNDS] [-s WxH] [-f FRAMES] [-c SCALES] BENCH..." >&2; exit 2; }
times=$(mktemp)
trap 'rm -f "$times"' EXIT
declare -A fps cpu
uptime
for ((round = 1; round <= rounds; ++round)); do
  for scale in $scales; do
    for ((b = 1; b <= $#; ++b)); do
      line=$(pinned "$size" /usr/bin/time -o "$times" -f "%U %S" "${!b}" "$size@$scale" "$frames" 2>/dev/null)
      f=$(sed -n 's/.*bursts: \([0-9.]*\) fps.*/\1/p' <<<"$line")
      # The warm-up's thirty frames and the start are in the CPU time too.
      c=$(awk -v n="$((frames + 30))" '{ printf "%.2f", ($1 + $2) * 1000 / n }' "$times")
      echo "round $round, scale $scale, ${!b}: $f fps, $c ms of CPU a frame"
      fps[$b,$scale]+="$f " cpu[$b,$scale]+="$c "
    done
  done
done
uptime
for ((b = 1; b <= $#; ++b)); do
  for scale in $scales; do
    spread "${!b} at $scale: fps" ${fps[$b,$scale]}
    spread "${!b} at $scale: CPU ms a frame" ${cpu[$b,$scale]}
  done
done
