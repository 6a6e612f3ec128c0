#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program; without a display it
# shows the sample's reading as text and writes the sample's report instead.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/src/gui/marsline ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  exec build/src/gui/marsline "$@"
fi
build/src/marsline-cli samples/delhi-1947.kvh
if [ -x build/src/gui/marsline ]; then
  build/src/gui/marsline --export build/delhi-1947.pdf samples/delhi-1947.kvh --force
  echo
  echo "No display here, so no window: the reading above is marsline-cli's, and the"
  echo "sample's printable report is in $(pwd)/build/delhi-1947.pdf"
fi
