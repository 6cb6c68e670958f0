#!/usr/bin/env bash
# Builds the dev preset (sanitizers, warnings as errors) and runs every test: each test program
# whole (the large ones in a few shards, see tests/CMakeLists.txt) and the source checks, which is
# every test once at a fraction of the cost of one sanitized process a test. Arguments go to ctest
# instead: `bash scripts/test.sh -L each` runs one process a test, `-R NAME` the tests named.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
if [ $# -eq 0 ]; then
  set -- -LE each
fi
ctest --preset dev "$@"
