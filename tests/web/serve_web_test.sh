#!/usr/bin/env bash
# tools/serve-web as a phone's browser meets it: the page's files with the types a real host
# gives, asked again each time rather than kept by the browser's own cache (the service worker
# keeps the offline copy), the bare address led to the page, and --lan over HTTPS with a
# certificate that its own authority vouches for and that names this machine.
#
#   serve_web_test.sh REPO
set -euo pipefail
repo=$1
work=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
failures=0
expect() {  # what, got, wanted (a pattern)
  if [[ $2 =~ $3 ]]; then
    echo "ok   $1"
  else
    echo "FAIL $1: got '$2'"
    failures=$((failures + 1))
  fi
}
wait_for() {  # url, curl options...
  for _ in $(seq 100); do
    curl -s -o /dev/null "${@:2}" "$1" && return 0
    sleep 0.1
  done
  echo "FAIL the server at $1 never answered"
  exit 1
}
header() {  # url, header name, curl options...
  curl -s -D - -o /dev/null "${@:3}" "$1" | tr -d '\r' | grep -i "^$2:" | cut -d' ' -f2- || true
}

plain=$(free_port)
"$repo/tools/serve-web" --no-build --port "$plain" >"$work/plain.log" 2>&1 &
servers+=($!)
base=http://127.0.0.1:$plain
wait_for "$base/vantraxis.html"
expect "wasm is application/wasm" "$(header "$base/vantraxis.wasm" content-type)" '^application/wasm$'
expect "the manifest is application/manifest+json" \
  "$(header "$base/vantraxis.webmanifest" content-type)" '^application/manifest\+json$'
expect "the worker is JavaScript" "$(header "$base/service-worker.js" content-type)" '^text/javascript'
expect "icons are PNG" "$(header "$base/icons/icon-512.png" content-type)" '^image/png$'
for file in vantraxis.html service-worker.js vantraxis.wasm; do
  expect "$file is asked for again, never kept" "$(header "$base/$file" cache-control)" '^no-cache$'
done
expect "the bare address opens the game" "$(curl -s "$base/")" 'vantraxis\.html'
expect "no authority is handed out without --lan" \
  "$(curl -s -o /dev/null -w '%{http_code}' "$base/vantraxis-ca.crt")" '^404$'

secure=$(free_port)
VX_SERVE_CERTS=$work/certs "$repo/tools/serve-web" --lan --no-build --port "$secure" \
  >"$work/lan.log" 2>&1 &
servers+=($!)
https=https://127.0.0.1:$secure
wait_for "$https/vantraxis.html" -k
# Trusting only the server's own authority, as a phone that installed it does.
expect "--lan serves HTTPS that its authority vouches for" \
  "$(curl -s --cacert "$work/certs/ca.pem" -o /dev/null -w '%{http_code}' "$https/vantraxis.wasm" 2>&1)" '^200$'
expect "--lan hands out its authority" \
  "$(header "$https/vantraxis-ca.crt" content-type --cacert "$work/certs/ca.pem")" '^application/x-x509-ca-cert$'
expect "the authority can vouch for private addresses only" \
  "$(openssl x509 -in "$work/certs/ca.pem" -noout -ext nameConstraints | tr -d '\n ')" \
  'critical.*Permitted:IP:10\.0\.0\.0/255\.0\.0\.0.*IP:192\.168\.0\.0/255\.255\.0\.0'
expect "its key is for this machine's user alone" "$(stat -c %a "$work/certs/ca-key.pem")" '^600$'

if ((failures)); then
  echo "serve-web test: $failures failed"
  exit 1
fi
echo "serve-web test: all passed"
