#!/usr/bin/env bash
# Sets up the machine, builds the programs and starts the desktop program on the bundled example
# project; with arguments, runs the batch front end with them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
home="${RASOLT_HOME:-$HOME/Rasolt}"
if [ $# -gt 0 ]; then
  exec build/release/app/rasolt-batch --home "$home" "$@"
fi
progetto="$home/Es-Progetti/Casa-Nuova.rsl"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec build/release/app/rasolt --home "$home" "$progetto"
fi
# No display: a whole quick start on the offscreen platform, a line each for the caption, the
# status bar and the open windows, then the exit.
export QT_QPA_PLATFORM=offscreen
exec build/release/app/rasolt --home "$home" --smoke "$progetto"
