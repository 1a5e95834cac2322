#!/usr/bin/env bash
# Sets up the machine, builds the test preset and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset test >/dev/null
cmake --build --preset test
ctest --preset test "$@"
# Every reader of outside files under a few seconds of fuzzing (scripts/fuzz.sh, docs/robustness.md).
scripts/fuzz.sh 5
