#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), or only TARGET
# (fuzz_notice or notice): bash scripts/fuzz.sh [SECONDS] [TARGET].
# Each run starts from the target's seeds (fuzz/seeds/NAME) and grows its corpus in
# BUILD/corpus/NAME, with the target's dictionary (fuzz/dicts/NAME.dict) when its format has one.
# Targets over lists and network input are capped near 1 KiB so they run fast (the chat links and
# the login script at 2 KiB, the answers to the windows and the login at 8 KiB, room for a role's
# entry or a server list); the announcement and message targets get one more run with inputs up to
# 64 KiB, the longest text a server message carries. libFuzzer's length control would keep the
# inputs of those long runs and of the server's frames far below their caps (under 1 KiB in a
# minute), so they run without it. The server's data files are seeded with every shipped file,
# each behind the byte that chooses it (built in BUILD/seeds/server_data). FUZZ_JOBS runs go at once (default: one for
# each core); FUZZ_BUILD_DIR names an already configured fuzz build to use instead of the preset's
# folder. `bash scripts/fuzz.sh --build-only` builds the targets and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
build_only=false
if [ "${1:-}" = --build-only ]; then
  build_only=true
  shift
fi
seconds=${1:-60}
only=${2:-}
only=${only#fuzz_}
jobs=${FUZZ_JOBS:-$(nproc)}
# One target named builds only that target and the layers it links (most need no window).
targets=()
[ -z "$only" ] || targets=(--target "fuzz_$only")
if [ -n "${FUZZ_BUILD_DIR:-}" ]; then
  build=$FUZZ_BUILD_DIR
  cmake --build "$build" "${targets[@]}"
else
  build=build/fuzz
  bash scripts/install-deps.sh
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz "${targets[@]}"
fi
$build_only && exit 0

# The largest input of a target's ordinary run; targets not named take libFuzzer's own choice.
max_len() {
  case $1 in
    csv | reslist | net | tcp | netmsg | notice | download | config | form | server_frames | server_requests) echo 1024 ;;
    secure_storage) echo 1024 ;;
    range) echo 256 ;;
    chat_links | login_script) echo 2048 ;;
    answers | login_answers) echo 8192 ;;
    *) echo 0 ;;
  esac
}

# Flags of a target's own. The game server's threads allocate and free across inputs, which
# libFuzzer's check for leaks after each input would take for leaks, and slow down to a crawl. The
# targets over the running game with its windows keep state from input to input (the hero, the
# stores, the windows made), so nearly every input ends with more memory held than at its start and
# the check would scan the whole heap after it: they run without it, at about four times the speed.
# The game side's requests in process keep the world and the role's state from input to input too.
extra_args() {
  case $1 in
    server_frames) echo -detect_leaks=0 -len_control=0 ;;
    server_requests | answers | login_answers | chat_links) echo -detect_leaks=0 ;;
  esac
}

# Seeds made from the shipped files, for the targets whose inputs are those files: one per file
# under data/game-server, its first byte the file's place in the sorted paths (as
# fuzz_server_data chooses it).
made_seeds() {
  [ "$1" = server_data ] || return 0
  local out="$build/seeds/server_data" i=0 path
  rm -rf "$out"
  mkdir -p "$out"
  while IFS= read -r path; do
    { printf "\\$(printf '%03o' "$i")"; cat "data/game-server/$path"; } >"$out/$i"
    i=$((i + 1))
  done < <(cd data/game-server && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
  echo "$out"
}

# One run per line: target, input cap (0 for libFuzzer's own), corpus folder.
runs=()
for target in "$build"/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name=$(basename "$target")
  name=${name#fuzz_}
  [ -z "$only" ] || [ "$only" = "$name" ] || continue
  runs+=("$name $(max_len "$name") $name")
  case $name in
    notice | net) runs+=("$name 65536 $name-long -len_control=0") ;;
  esac
done
if [ ${#runs[@]} -eq 0 ]; then
  echo "no fuzz target named ${only}" >&2
  exit 1
fi

logs="$build/fuzz-logs"
mkdir -p "$logs"
run_one() {
  local name=$1 len=$2 corpus="$build/corpus/$3" log="$logs/$3.log"
  local args=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
              -artifact_prefix="$logs/$3-" "${@:4}")
  [ "$len" = 0 ] || args+=(-max_len="$len")
  # shellcheck disable=SC2207
  args+=($(extra_args "$name"))
  [ -f "fuzz/dicts/$name.dict" ] && args+=(-dict="fuzz/dicts/$name.dict")
  mkdir -p "$corpus"
  local dirs=("$corpus")
  [ -d "fuzz/seeds/$name" ] && dirs+=("fuzz/seeds/$name")
  local made
  made=$(made_seeds "$name")
  [ -z "$made" ] || dirs+=("$made")
  if "$build/fuzz/fuzz_$name" "${args[@]}" "${dirs[@]}" >"$log" 2>&1; then
    echo "== $3: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -n 1)"
  else
    echo "== $3 FAILED, the end of $log:"
    tail -n 60 "$log"
    return 1
  fi
}

echo "== ${#runs[@]} runs of ${seconds}s, ${jobs} at once"
failed=0
pids=()
for r in "${runs[@]}"; do
  # Polled rather than reaped, so the wait below still reads each run's status.
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  # shellcheck disable=SC2086
  run_one $r &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
