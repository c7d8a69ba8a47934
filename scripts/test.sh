#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs each benchmark once (so they keep working),
# runs every test, then builds the libFuzzer targets with clang and runs each
# for a few seconds (so that they keep building and running).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Every undo snapshot is checked against a full copy: an edit that changes an
# object without telling the snapshot stops the test.
export ONDES_VERIFY_UNDO=1
cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" -DONDES_SANITIZE=ON
cmake --build build-check --parallel "$(nproc)"
# As many benchmarks at a time as there are cores: one by one, they took a
# minute of the run on two cores.
find build-check/bin -maxdepth 1 -name 'bench_*' -type f -executable -print0 |
  xargs -0 -P "$(nproc)" -I{} env ONDES_BENCH_SMALL=1 {} --benchmark_min_time=0.000001 >/dev/null
ctest --test-dir build-check --output-on-failure --parallel "$(nproc)" --timeout 300
# A change that clang, libFuzzer or a fuzz target rejects fails here.
bash scripts/fuzz.sh 5
