#!/usr/bin/env bash
# Writes a picture of every registered window into DIR: the registry test walks the windows against
# the sample state, lets each settle (its slide-in or fade-in run to its end) and draws it at its
# fullest, one PNG named by its registry path ("Login/LoginAuthFrame" becomes
# Login_LoginAuthFrame.png); index.txt lists each window's name, path, group, whether it is a
# stand-in and whether it stayed shown. The walk fails on a shown window whose picture is blank.
#
# Then it makes the README's picture again from a real run: the main job (scripts/run.sh) logs in
# as data/demo/main-screen.script says and docs/main-screen.png is the main screen it ends on; a
# copy goes into DIR. The run goes by its frames (docs/snapshots.md), so the same tree gives the same
# picture, and a picture whose pixels did not change leaves its file as it was: run twice, the
# script leaves the tracked picture unmodified.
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
echo "snapshots.sh: $(find "$dir" -maxdepth 1 -name '*.png' ! -name main-screen.png | wc -l) window pictures and index.txt in $dir"

# The picture is of the screen a second run ends on: the first registers the demo account when
# there is none yet and downloads the resources, so the second finds nothing new to announce. Each
# run's lines go to a log in DIR, shown when the run fails.
demo_run() {
  local log=$1
  shift
  if ! bash scripts/run.sh --login-script data/demo/main-screen.script "$@" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "snapshots.sh: the run of the main screen failed (its log: $log)" >&2
    exit 1
  fi
}
demo_run "$dir/main-screen-first.log"
demo_run "$dir/main-screen.log" --run-for 2000 --snapshot docs/main-screen.png
cp docs/main-screen.png "$dir/main-screen.png"
echo "snapshots.sh: docs/main-screen.png made again from the main screen of a real run"
