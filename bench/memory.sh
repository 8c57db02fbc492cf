#!/usr/bin/env bash
# Peak resident memory of builds of the game in turn (interleaved runs): the autopilot playing a
# seeded run at the window size. Per run, then min/median/max per build, in MiB.
#   bench/memory.sh [-n RUNS] [-s WxH] [-f FRAMES] GAME...   (defaults 3, 1280x960, 1800)
# Give build/release/bench/vx_memory_floor_probe as one GAME for the floor: the same window and
# driver with one program, one texture and a quad, what any program pays before its own memory.
set -euo pipefail
here=$(dirname "$0")
source "$here/pinned.sh"
runs=3 size=1280x960 frames=1800
while getopts n:s:f: option; do
  case $option in
    n) runs=$OPTARG ;;
    s) size=$OPTARG ;;
    f) frames=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
declare -A peaks
for ((run = 1; run <= runs; ++run)); do
  for ((g = 1; g <= $#; ++g)); do
    pinned "$size" /usr/bin/time -f %M -o "$data/peak" "${!g}" --window "$size" --seed 7 --mute \
      --play --autopilot --controls tilt --benchmark --frames "$frames" \
      --data-dir "$data/$run-$g" >/dev/null 2>&1
    mib=$(awk '{ printf "%.1f", $1 / 1024 }' "$data/peak")
    echo "run $run, ${!g}: $mib MiB"
    peaks[$g]+="$mib "
  done
done
for ((g = 1; g <= $#; ++g)); do spread "${!g} peak MiB" ${peaks[$g]}; done
