#!/usr/bin/env bash
# Installs from Debian packages whatever this machine lacks to build, test and fuzz the program.
# Safe to run again: packages already present are left alone.
set -euo pipefail

pacchetti=(g++ cmake ninja-build pkg-config zlib1g-dev libgtest-dev libgmock-dev googletest
           libbenchmark-dev qt6-base-dev clang libclang-rt-14-dev python3 fonts-dejavu-core
           python3-ezdxf python3-pil
           # The toolbar icons: the Breeze theme, whose icons are SVG.
           breeze-icon-theme libqt6svg6
           # For the test that LibreOffice reads the calculation report whole.
           libreoffice-writer-nogui fonts-liberation2)

mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || mancanti+=("$p")
done

if [ ${#mancanti[@]} -gt 0 ]; then
  echo "setup: installing ${mancanti[*]}"
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi
