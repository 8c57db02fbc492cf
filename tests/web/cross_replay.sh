#!/usr/bin/env bash
# A replay recorded by one build plays the same in the other: the autopilot plays SECONDS on
# SEED natively and in node, each recording a replay; each replay is verified by both builds,
# which must print the same summary byte for byte and find that it matches.
#
#   cross_replay.sh NATIVE NODE_JS SEED SECONDS
set -euo pipefail

native=$(realpath -m "$1")
node_js=$(realpath -m "$2")
seed=$3
seconds=$4
node=${VX_NODE:-node}
if [[ ! -x $native ]]; then
  echo "no native game at $native: build it first (cmake --build --preset asan)"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

play=(--headless --memory-store --seed "$seed" --autoplay --seconds "$seconds")
"$native" "${play[@]}" --record native.vxr >native-play.txt &
"$node" --no-experimental-fetch "$node_js" "${play[@]}" --record node.vxr >node-play.txt &
wait
cmp native-play.txt node-play.txt

status=0
for file in native.vxr node.vxr; do
  "$native" --headless --replay "$file" --verify >"$file.native.txt" || status=1
  "$node" --no-experimental-fetch "$node_js" --headless --replay "$file" --verify \
    >"$file.node.txt" || status=1
  if ! cmp -s "$file.native.txt" "$file.node.txt"; then
    echo "$file: the node build's summary differs from the native one's:"
    diff "$file.native.txt" "$file.node.txt" | head -20 || true
    status=1
  fi
  echo "$file ($(stat -c %s "$file") bytes): $(tail -1 "$file.native.txt")"
done
# Both builds recorded the same session: the same summary either way.
if ! cmp -s <(tail -n +2 native.vxr.native.txt) <(tail -n +2 node.vxr.native.txt); then
  echo "the two recordings' summaries differ"
  status=1
fi
exit $status
