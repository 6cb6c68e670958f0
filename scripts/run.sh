#!/usr/bin/env bash
# The main job: builds the client and the local update server, starts the server on loopback with
# the sample resource set, and runs the client headless against it through the boot, the version
# check, the registration and the download to the start of the game, printing each step and the
# progress. The client keeps a writable folder of its own (build/run/writable), empty on the first
# run, so a second run finds nothing to download.
#
# Options: --fresh empties that folder first; every other argument goes to rpg-client (for example
# --writable DIR for another folder, --answer yes; see docs/launcher.md). The exit status is the
# client's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rpg-client rpg-update-server

run=build/run
fresh=no
args=()
for arg in "$@"; do
  if [[ $arg == --fresh ]]; then fresh=yes; else args+=("$arg"); fi
done
if [[ $fresh == yes ]]; then rm -rf "$run/writable"; fi
mkdir -p "$run"
rm -f "$run/port"

./build/release/app/rpg-update-server --port 0 --port-file "$run/port" --log >"$run/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
for _ in $(seq 200); do
  [[ -s $run/port ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    cat "$run/server.log"
    exit 1
  fi
  sleep 0.05
done
if [[ ! -s $run/port ]]; then
  echo "run.sh: the update server did not start" >&2
  exit 1
fi
port=$(cat "$run/port")
cat >"$run/sdk.ini" <<EOF
[sdk]
UpdateUrl=http://127.0.0.1:$port/version
ReportUrl=http://127.0.0.1:$port/report
[device]
wifi=true
EOF
echo "update server: http://127.0.0.1:$port/version (log in $run/server.log)"

if [[ " ${args[*]-} " != *" --writable "* ]]; then args+=(--writable "$run/writable"); fi
status=0
./build/release/app/rpg-client --app-dir data --sdk-settings "$run/sdk.ini" "${args[@]}" || status=$?
echo "update server: $(grep -c ' /res/' "$run/server.log" || true) resource requests in this run"
exit "$status"
