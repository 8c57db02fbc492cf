#!/usr/bin/env bash
# Game-logic speed of the node build against the native one: wall time of a long autoplay on a
# pinned core, runs interleaved so that load on the machine hits every build alike, and the sizes
# of each node build's files raw and gzipped.
#   bench/web_autoplay.sh NATIVE_GAME NODE_JS [NODE_JS...] [-- SECONDS RUNS]
set -euo pipefail
native=${1:?usage: bench/web_autoplay.sh NATIVE_GAME NODE_JS [NODE_JS...] [-- SECONDS RUNS]}
shift
builds=()
while (($# > 0)) && [[ $1 != -- ]]; do
  builds+=("$1")
  shift
done
[[ ${1:-} == -- ]] && shift
seconds=${1:-900}
runs=${2:-5}
core=${VX_BENCH_CORE:-3}

for js in "${builds[@]}"; do
  for file in "$js" "${js%.js}.wasm"; do
    printf '%s: %d bytes, %d gzipped\n' "$file" "$(stat -c %s "$file")" "$(gzip -9c "$file" | wc -c)"
  done
done

time_one() {
  local start end
  start=$(date +%s.%N)
  taskset -c "$core" "$@" --headless --memory-store --seed 7 --autoplay --seconds "$seconds" >/dev/null
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

declare -A times
for ((run = 0; run < runs; run++)); do
  times[native]+="$(time_one "$native") "
  for js in "${builds[@]}"; do
    times[$js]+="$(time_one node --no-experimental-fetch "$js") "
  done
done
for name in native "${builds[@]}"; do
  sorted=$(tr ' ' '\n' <<<"${times[$name]}" | grep . | sort -n)
  echo "$name: ${seconds} s autoplay in min $(head -1 <<<"$sorted") / median" \
    "$(sed -n "$(((runs + 1) / 2))p" <<<"$sorted") / max $(tail -1 <<<"$sorted") s over $runs runs"
done
