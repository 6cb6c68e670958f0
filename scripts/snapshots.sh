#!/usr/bin/env bash
# Writes a picture of every registered window into DIR: the registry test walks the windows against
# the sample state and draws each as it shows, one PNG named by its registry path
# ("Login/LoginAuthFrame" becomes Login_LoginAuthFrame.png), and index.txt lists each window's name,
# path, group, whether it is a stand-in and whether it stayed shown.
#
#   bash scripts/snapshots.sh /tmp/windows
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $# -ne 1 ]]; then
  echo "usage: bash scripts/snapshots.sh DIR" >&2
  exit 2
fi
mkdir -p "$1"
dir=$(cd "$1" && pwd)
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
RPG_SNAPSHOT_DIR="$dir" ctest --preset dev -R 'RegistryTest\.EveryRegisteredWindow'
echo "snapshots.sh: $(find "$dir" -maxdepth 1 -name '*.png' | wc -l) window pictures and index.txt in $dir"
