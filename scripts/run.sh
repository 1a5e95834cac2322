#!/usr/bin/env bash
# Sets up the machine, builds the programs and runs them on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
home="${RASOLT_HOME:-$HOME/Rasolt}"
if [ $# -eq 0 ]; then
  set -- Es-Progetti/Casa-Nuova.rsl salva
fi
exec build/release/app/rasolt-batch --home "$home" --no-pause "$@"
