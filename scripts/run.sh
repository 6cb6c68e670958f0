#!/usr/bin/env bash
# The main job: builds the client and runs it headless on a fresh writable folder.
# Extra arguments go to rpg-client (for example --writable DIR to keep the folder between runs).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rpg-client
args=("$@")
if [[ " ${args[*]} " != *" --writable "* ]]; then
  dir=$(mktemp -d)
  trap 'rm -rf "$dir"' EXIT
  args+=(--writable "$dir")
fi
./build/release/app/rpg-client --app-dir data "${args[@]}"
