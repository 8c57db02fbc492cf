#!/usr/bin/env bash
# Time from exec to the first non-black pixel on the screen, for builds of the game in turn
# (interleaved runs), opening on its menu: per run, then min/median/max per build.
#   bench/first_frame.sh PROBE [-n RUNS] [-s WxH] GAME...   PROBE is the build's vx_first_frame_probe
# The build's vx_empty_window, given as one of the games, shows the driver's and display's share.
set -euo pipefail
here=$(dirname "$0")
source "$here/pinned.sh"
probe=${1:?usage: bench/first_frame.sh PROBE [-n RUNS] [-s WxH] GAME...}
shift
runs=5 size=1280x960
while getopts n:s: option; do
  case $option in
    n) runs=$OPTARG ;;
    s) size=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
declare -A times
for ((run = 1; run <= runs; ++run)); do
  for ((g = 1; g <= $#; ++g)); do
    # The probe shares the display's core, away from the game's.
    ms=$(taskset -c "$xvfb_core" xvfb-run -a -s "-screen 0 ${size}x24 -br" "$probe" \
      taskset -c "$game_cores" "${!g}" --window "$size" --mute --data-dir "$data/$run-$g")
    echo "run $run, ${!g}: $ms ms"
    times[$g]+="$ms "
  done
done
for ((g = 1; g <= $#; ++g)); do spread "${!g} first frame ms" ${times[$g]}; done
