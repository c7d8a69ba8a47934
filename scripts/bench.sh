#!/usr/bin/env bash
# Builds the program in Release (in build-rel/) and runs the board
# benchmarks: save, load, memory, connectivity, Gerber and redraw of a
# generated board of user size, the edits that add many objects and their Undo, the open command in the program's
# windows and as a new process, the read on new pages beside writing them once, and the nets palette's list of its nets. Each runs five times and reports the mean,
# median and spread; arguments replace that and go to every benchmark, e.g.
# --benchmark_filter=Load.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
# The boards 16 times the users' size are measured here only, not by the test run.
export ONDES_BENCH_16X=1
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-rel --parallel "$(nproc)" --target bench_board_file bench_board_nets bench_board_gerber bench_board_draw \
  bench_board_window bench_board_rubberband bench_board_netspalette bench_board_edits bench_board_open bench_board_read
[ $# -gt 0 ] || set -- --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
for bench in build-rel/bin/bench_board_*; do
  "$bench" "$@"
done
