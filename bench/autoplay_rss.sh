#!/usr/bin/env bash
# Peak memory (RSS) of the headless autoplay after 1, 10 and 60 simulated minutes: what hours of
# play cost in memory. With two programs (before and after a change) the runs interleave, on
# one pinned core, so both see the same machine.
#
#   bench/autoplay_rss.sh BINARY [OTHER_BINARY]     (VX_RSS_REPEATS runs each, default 3)
# Prints one line per binary and length: min / median / max peak RSS in kilobytes.
set -euo pipefail

binaries=("$@")
if ((${#binaries[@]} == 0)); then
  echo "usage: $0 BINARY [OTHER_BINARY]" >&2
  exit 2
fi
repeats="${VX_RSS_REPEATS:-3}"
core="${VX_RSS_CORE:-2}"
declare -A samples

for ((run = 0; run < repeats; ++run)); do
  for minutes in 1 10 60; do
    for binary in "${binaries[@]}"; do
      kb=$( { taskset -c "$core" /usr/bin/time -f '%M' "$binary" --headless --memory-store \
                --autoplay --seconds $((minutes * 60)) --seed $((run + 1)) >/dev/null; } 2>&1 |
            tail -n 1)
      samples["$binary $minutes"]+="$kb "
    done
  done
done

for binary in "${binaries[@]}"; do
  for minutes in 1 10 60; do
    read -r -a values <<<"${samples["$binary $minutes"]}"
    sorted=($(printf '%s\n' "${values[@]}" | sort -n))
    count=${#sorted[@]}
    printf '%s  %2d min  peak RSS kB  min %s  median %s  max %s\n' "$binary" "$minutes" \
      "${sorted[0]}" "${sorted[$((count / 2))]}" "${sorted[$((count - 1))]}"
  done
done
