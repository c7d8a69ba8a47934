#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer into build-fuzz/ and runs each for a stated time.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
# SECONDS defaults to 600 per target; the targets are fuzz_nativefile (the
# reader, from the first byte of a body), fuzz_wholefile (open command,
# connectivity check and Gerber export), fuzz_textfiles (preferences, page
# sizes, board font and language file), fuzz_padshape (a pad-shape file as
# the pad tool reads it) and fuzz_component (a component file inserted and
# placed), all by default. The committed seeds and the shipped files are
# copied into build-fuzz/corpus-TARGET/, which keeps what a run finds, so the
# repository's corpus never grows; each target has a dictionary of the tags
# or words of its files. Crashes go to build-fuzz/artifacts/; the last status
# line of each run (executions, coverage) is printed at the end.
# FUZZ_JOBS (default: the number of cores) bounds the build's parallelism.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_nativefile fuzz_wholefile fuzz_textfiles fuzz_padshape fuzz_component)

# Debian's clang and the runtime libraries of its sanitizers and libFuzzer
# are among the packages the build needs.
bash scripts/deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_COMPILER=clang++ -DONDES_FUZZ=ON -DONDES_SANITIZE=ON -DONDES_TESTS=OFF -DONDES_BENCHMARKS=OFF
cmake --build build-fuzz --parallel "${FUZZ_JOBS:-$(nproc)}" --target "${targets[@]}"

# Folders of seeds, and dictionaries, separated by colons.
declare -A seeds=(
  [fuzz_nativefile]="tests/data/nativefile:tests/fuzz/corpus/wholefile"
  [fuzz_wholefile]="tests/fuzz/corpus/wholefile"
  [fuzz_textfiles]="tests/fuzz/corpus/textfiles"
  [fuzz_padshape]="tests/fuzz/corpus/padshape"
  [fuzz_component]="data/Ondes Datas/English/Lib:tests/fuzz/corpus/wholefile"
)
declare -A dictionaries=(
  [fuzz_nativefile]=tests/fuzz/nativefile.dict
  [fuzz_wholefile]=tests/fuzz/nativefile.dict
  [fuzz_textfiles]=tests/fuzz/textfiles.dict
  [fuzz_padshape]=tests/fuzz/nativefile.dict
  [fuzz_component]=tests/fuzz/nativefile.dict:tests/fuzz/component.dict
)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
# Every save is flushed to the disk; on a memory file system that costs nothing.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
mkdir -p build-fuzz/artifacts
status=0
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus-$target"
  mkdir -p "$corpus"
  IFS=: read -r -a folders <<<"${seeds[$target]}"
  for folder in "${folders[@]}"; do
    find "$folder" -type f -exec cp -n {} "$corpus"/ \;
  done
  IFS=: read -r -a words <<<"${dictionaries[$target]}"
  cat "${words[@]}" >"build-fuzz/$target.dict"
  echo "== $target: $seconds s"
  "build-fuzz/bin/$target" "$corpus" -dict="build-fuzz/$target.dict" -max_total_time="$seconds" -timeout=25 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$target-" >"build-fuzz/$target.log" 2>&1 || status=1
  grep -E "^#[0-9]+[[:space:]]+(DONE|pulse|NEW|REDUCE)" "build-fuzz/$target.log" | tail -1 || true
  grep -E "^stat::|ERROR|SUMMARY" "build-fuzz/$target.log" || true
done
exit $status
