#!/usr/bin/env bash
# The main job: builds the client and the local servers, starts the update server and the login and
# game server on loopback with their sample data, and runs the client headless against them through
# the boot, the version check, the registration and the download, then the login (the steps of
# data/demo/login.script: an account registered and a role made on the first run, the remembered
# account and the role list's countdown after) into the game, printing each step and the progress.
# The client keeps a writable folder of its own (build/run/writable) and the game server its
# accounts and roles (build/run/game-state), both empty on the first run, so a second run downloads
# nothing and finds its account and role.
#
# Options: --fresh empties both first; --timeline-from S starts the game server S seconds into its
# sample timeline (the legion war tour's flag notice, docs/game-server.md); --clock-from "YYYY-MM-DD
# HH:MM:SS" starts the game server's clock at that local time (the camp war tour's evening); --no-login runs the
# launcher alone (the run ends when the game logic starts); --window shows the client in a desktop window to play by hand, with no login script
# unless one is named (docs/window.md); every other argument goes to rpg-client (for example --writable DIR for another
# folder, --answer yes, --login-script data/demo/tour.script for the tour of the main screen; see
# docs/launcher.md and docs/login.md). The exit status is the client's.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target rpg-client rpg-update-server rpg-game-server

run=build/run
fresh=no
login=yes
window=no
timeline=()
pending=no
args=()
for arg in "$@"; do
  if [[ $pending == yes ]]; then timeline+=("$arg"); pending=no; continue; fi
  case $arg in
    --fresh) fresh=yes ;;
    --timeline-from|--clock-from) timeline+=("$arg"); pending=yes ;;
    --no-login) login=no ;;
    --window) window=yes; args+=("$arg") ;;
    *) args+=("$arg") ;;
  esac
done
if [[ $fresh == yes ]]; then rm -rf "$run/writable" "$run/game-state" "$run/demo.secret"; fi
mkdir -p "$run"
rm -f "$run/port" "$run/game-port"

servers=()
trap 'for p in "${servers[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done' EXIT
# Starts a server that writes its port to a file, and waits for the file.
start_server() {
  local name=$1 portfile=$2 log=$3
  shift 3
  "$@" --port 0 --port-file "$portfile" --log >"$log" 2>&1 &
  servers+=($!)
  for _ in $(seq 200); do
    [[ -s $portfile ]] && return 0
    if ! kill -0 "${servers[-1]}" 2>/dev/null; then
      cat "$log"
      exit 1
    fi
    sleep 0.05
  done
  echo "run.sh: the $name did not start" >&2
  exit 1
}

start_server "update server" "$run/port" "$run/server.log" ./build/release/app/rpg-update-server
port=$(cat "$run/port")
echo "update server: http://127.0.0.1:$port/version (log in $run/server.log)"
login_settings=""
if [[ $login == yes ]]; then
  start_server "game server" "$run/game-port" "$run/game-server.log" \
    ./build/release/app/rpg-game-server --state "$run/game-state" ${timeline[@]+"${timeline[@]}"}
  game_port=$(cat "$run/game-port")
  echo "login and game server: http://127.0.0.1:$game_port/ (log in $run/game-server.log)"
  # The official login against the local server, whose address is a setting of ours.
  login_settings=$'IsOfficialLogin=true\nLoginUrl=http://127.0.0.1:'"$game_port/"
  # The notice board's list and detail answers come from the same server.
  login_settings+=$'\nPublicNoticeUrl=http://127.0.0.1:'"$game_port/vomk/common/get_notice_info.php"
  login_settings+=$'\nPublicNoticeContentUrl=http://127.0.0.1:'"$game_port/vomk/common/get_notice_detail.php"
  # The demo account's password is made once, kept beside the server's state and readable by the
  # user alone; after the first login the client keeps it in its own protected storage.
  if [[ ! -s $run/demo.secret ]]; then
    (umask 077 && od -An -N8 -tx1 /dev/urandom | tr -d ' \n' >"$run/demo.secret")
  fi
  RPG_DEMO_PASSWORD=$(cat "$run/demo.secret")
  # An account named in the environment (a tour's, docs/login.md) stands; else the demo's.
  RPG_DEMO_ACCOUNT=${RPG_DEMO_ACCOUNT:-demoplayer}
  export RPG_DEMO_ACCOUNT RPG_DEMO_PASSWORD
  if [[ $window == no && " ${args[*]-} " != *" --login-script "* ]]; then
    args+=(--login-script data/demo/login.script)
  fi
fi
cat >"$run/sdk.ini" <<END
[sdk]
UpdateUrl=http://127.0.0.1:$port/version
ReportUrl=http://127.0.0.1:$port/report
$login_settings
[device]
wifi=true
END

if [[ " ${args[*]-} " != *" --writable "* ]]; then args+=(--writable "$run/writable"); fi
status=0
./build/release/app/rpg-client --app-dir data --sdk-settings "$run/sdk.ini" "${args[@]}" || status=$?
echo "update server: $(grep -c ' /res/' "$run/server.log" || true) resource requests in this run"
exit "$status"
