#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# Only the program and its data folder: the tests, benchmarks and data
# generators are built by the scripts that use them.
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DONDES_TESTS=OFF -DONDES_BENCHMARKS=OFF
cmake --build build --parallel "$(nproc)" --target Ondes
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build/bin/Ondes. No display here: start it from a desktop session."
  exit 0
fi
exec ./build/bin/Ondes "$@"
