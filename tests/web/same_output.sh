#!/usr/bin/env bash
# Runs the native game and the node build with the same arguments and fails unless standard
# output, standard error and the exit status agree byte for byte.
#
#   same_output.sh NATIVE NODE_JS RUN [RUN...]
#
# Each RUN is one argument holding the options of one launch (split on spaces). The runs of one
# call share a data folder per side, so a later run reads what an earlier one saved; each side
# runs in a fresh working folder of its own, where `data` names that folder.
set -euo pipefail

native=$(realpath -m "$1")
node_js=$(realpath -m "$2")
shift 2
if [[ ! -x $native ]]; then
  echo "no native game at $native: build it first (cmake --build --preset asan), or configure" \
    "the web preset with -DVX_NATIVE_VANTRAXIS=PATH"
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/native" "$work/node"

status=0
n=0
for run in "$@"; do
  n=$((n + 1))
  read -r -a args <<<"$run"
  # The two sides share nothing, so they run at once.
  (cd "$work/native" && "$native" --headless "${args[@]}" >out 2>err && echo 0 >code ||
     echo $? >code) &
  (cd "$work/node" && "${VX_NODE:-node}" --no-experimental-fetch "$node_js" --headless "${args[@]}" \
     >out 2>err && echo 0 >code || echo $? >code) &
  wait
  for stream in out err code; do
    if ! cmp -s "$work/native/$stream" "$work/node/$stream"; then
      echo "run $n ($run): the node build's $stream differs from the native one's:"
      diff "$work/native/$stream" "$work/node/$stream" | head -20 || true
      status=1
    fi
  done
  echo "run $n ($run): $(wc -l <"$work/native/out") lines, exit $(cat "$work/native/code")"
done
exit $status
