#!/usr/bin/env bash
# Kills saves of the board 16 times the users' size (a 12.8 MB file) at many
# moments and checks each time that the file left is the old one or the new
# one whole, and the preview picture the old one or a whole new one. Builds
# in Release (in build-rel/); the first argument is the number of kills (100
# by default), the second the board's scale (16, 4 or 1). The test run does
# the same on a small board (SaveKilled in document_tests).
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
export ONDES_SAVE_KILL_RUNS="${1:-100}"
export ONDES_SAVE_KILL_SCALE="${2:-16}"
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-rel --parallel "$(nproc)" --target document_tests ond-save
build-rel/bin/document_tests --gtest_filter='SaveKilled.*'
