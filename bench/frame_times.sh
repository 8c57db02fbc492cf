#!/usr/bin/env bash
# Frame times of builds of the game, run in turn (interleaved pairs) with the autopilot playing
# the same seeded run: per run the mean frame rate, 99th percentile and worst frame after the
# first second from Mesa's HUD; the 99th percentile and longest of the times from one picture
# shown to the next after the warm-up, by the game's own clock (what the player sees: the HUD
# reads its clock part way through the swap, so its frames run long and short in turn); and the
# main-thread CPU time of the busiest frame as the game reports it (which the load of other
# programs cannot inflate); then min/median/max per build.
#   bench/frame_times.sh [-n PAIRS] [-s WxH] [-f FRAMES] GAME...   (defaults 3, 1280x960, 7200)
set -euo pipefail
here=$(dirname "$0")
source "$here/pinned.sh"
pairs=3 size=1280x960 frames=7200
while getopts n:s:f: option; do
  case $option in
    n) pairs=$OPTARG ;;
    s) size=$OPTARG ;;
    f) frames=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
(($# > 0)) || { echo "usage: bench/frame_times.sh [-n PAIRS] [-s WxH] [-f FRAMES] GAME..." >&2; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
declare -A fps p99 worst cpu shown99 shownMax
for ((pair = 1; pair <= pairs; ++pair)); do
  for ((g = 1; g <= $#; ++g)); do
    hud=$data/$pair-$g
    mkdir -p "$hud"
    report=$(GALLIUM_HUD=frametime GALLIUM_HUD_VISIBLE=false GALLIUM_HUD_PERIOD=0 \
      GALLIUM_HUD_DUMP_DIR=$hud pinned "$size" "${!g}" --window "$size" --seed 7 --mute --play \
      --autopilot --controls tilt --benchmark --frames "$frames" --data-dir "$hud" 2>/dev/null)
    line=$(awk -f "$here/frame_stats.awk" "$hud/frametime_(ms)")
    busiest=$(sed -n 's/.*busiest frame \([0-9]*\) with \([0-9.]*\) ms.*/\2 ms (frame \1)/p' <<<"$report")
    longest=$(sed -n 's/.*longest frame \([0-9]*\) with \([0-9.]*\) ms, \([0-9.]*\) ms.*/\2 ms with \3 ms of CPU (frame \1)/p' <<<"$report")
    read -r shownP99 shownLongest shownAt < <(sed -n \
      's/.*pictures shown \([0-9.]*\) ms apart at the 99th percentile, \([0-9.]*\) ms at most (frame \([0-9]*\)).*/\1 \2 \3/p' \
      <<<"$report") || true
    echo "run $pair, ${!g}: $line; pictures shown: P99 ${shownP99:--} ms, longest ${shownLongest:--} ms (frame ${shownAt:--}); busiest main-thread CPU ${busiest:--}; longest ${longest:--}"
    read -r f _ _ _ p _ _ w _ <<<"$line"
    fps[$g]+="$f " p99[$g]+="$p " worst[$g]+="$w "
    [[ -n $busiest ]] && cpu[$g]+="${busiest%% *} "
    [[ -n $shownLongest ]] && shown99[$g]+="$shownP99 " shownMax[$g]+="$shownLongest "
  done
done
for ((g = 1; g <= $#; ++g)); do
  echo "${!g}:"
  spread "  mean fps" ${fps[$g]}
  spread "  P99 ms" ${p99[$g]}
  spread "  worst ms" ${worst[$g]}
  [[ -n ${shownMax[$g]:-} ]] && spread "  pictures shown, P99 ms" ${shown99[$g]}
  [[ -n ${shownMax[$g]:-} ]] && spread "  pictures shown, longest ms" ${shownMax[$g]}
  [[ -n ${cpu[$g]:-} ]] && spread "  busiest frame's main-thread CPU ms" ${cpu[$g]}
done
