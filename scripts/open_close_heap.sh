#!/usr/bin/env bash
# Opens a document and closes it with Ctrl+W, CYCLES times, in the Release
# program on a virtual X server under openbox, and prints after each close
# the heap the allocator counts in use (mallinfo2, freed blocks it keeps for
# reuse included) and the bytes and blocks still allocated, then their growth
# a cycle between the fifth close and the last. The document opens through
# File > Open (the file dialog, the path typed), or with --recent through
# File > Open recent (the first cycle uses the dialog to fill the list), which
# tells the file dialog's own caches from the rest of the program.
# Usage: scripts/open_close_heap.sh [--recent] [CYCLES [DOCUMENT]]; needs Xvfb,
# openbox, xdotool and a C compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
recent=false
if [ "${1:-}" = --recent ]; then
  recent=true
  shift
fi
cycles="${1:-25}"
document="$(realpath "${2:-tests/data/gerber/Board.OND}")"
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-rel --parallel "$(nproc)" --target Ondes >/dev/null
work="$(mktemp -d)"
trap 'kill "${app:-}" "${manager:-}" "${server:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The program prints both counts when it gets SIGUSR1: the allocation
# functions are wrapped to add up the usable size of the blocks not freed.
cat >"$work/heap.c" <<'C'
#include <malloc.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>
extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);
extern void __libc_free(void*);
static long live, blocks;
static void* counted(void* p) {
  if (p) { __atomic_add_fetch(&live, malloc_usable_size(p), 0); __atomic_add_fetch(&blocks, 1, 0); }
  return p; }
static void uncount(void* p) {
  if (p) { __atomic_sub_fetch(&live, malloc_usable_size(p), 0); __atomic_sub_fetch(&blocks, 1, 0); } }
void* malloc(size_t n) { return counted(__libc_malloc(n)); }
void* calloc(size_t n, size_t s) { return counted(__libc_calloc(n, s)); }
void* memalign(size_t a, size_t n) { return counted(__libc_memalign(a, n)); }
void* aligned_alloc(size_t a, size_t n) { return memalign(a, n); }
int posix_memalign(void** p, size_t a, size_t n) { *p = memalign(a, n); return *p ? 0 : 12; }
void free(void* p) { uncount(p); __libc_free(p); }
void* realloc(void* p, size_t n) {
  uncount(p); void* q = __libc_realloc(p, n);
  return q ? counted(q) : (n ? counted(p) : q); }
static void report(int s) { (void)s; struct mallinfo2 m = mallinfo2(); char b[96];
  write(2, b, snprintf(b, sizeof b, "HEAP %zu %ld %ld\n", m.uordblks + m.hblkhd, live, blocks)); }
__attribute__((constructor)) static void install(void) { signal(SIGUSR1, report); }
C
cc -shared -fPIC -O1 -o "$work/heap.so" "$work/heap.c"
cp -r "build-rel/bin/Ondes Datas" "$work/data"
printf 'ONDES 4 Prefs\r[EnvPrefs]\rLanguage : English : \r' >"$work/data/ONDES 4 Prefs"
export DISPLAY=:$((100 + RANDOM % 100))
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 & server=$!
sleep 1
openbox >/dev/null 2>&1 & manager=$!
sleep 1
LD_PRELOAD="$work/heap.so" build-rel/bin/Ondes --data-folder "$work/data/" >/dev/null 2>"$work/err" & app=$!
# A window closing while xdotool walks the tree makes it fail: it asks again.
showing() {
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep . && return
    sleep 0.2
  done
  echo "no window $1" >&2
}
showing 'Untitled 0' >/dev/null
sleep 2
xdotool key ctrl+w; sleep 0.8
toolPalette="$(showing Ondes)"
for cycle in $(seq "$cycles"); do
  if $recent && [ "$cycle" -gt 1 ]; then
    # File on the tool palette's bar, then Open recent and its first entry.
    xdotool mousemove --window "$toolPalette" 20 10 click 1; sleep 0.5
    xdotool key Down Down Down Right; sleep 0.4
    xdotool key Return
  else
    # The keys go to the tool palette: with no document, nothing may have them.
    xdotool mousemove --window "$toolPalette" 700 10 click 1; sleep 0.3
    xdotool key ctrl+o; sleep 1.2
    xdotool type --delay 5 "$document"; xdotool key Return
  fi
  showing "$(basename "$document")" >/dev/null
  sleep 1.5
  xdotool key ctrl+w; sleep 0.8
  kill -USR1 "$app"; sleep 0.2
done
grep HEAP "$work/err" | awk '{ n++; printf "close %d: heap %d bytes, live %d bytes in %d blocks\n", n, $2, $3, $4
    if (n == 5) { h = $2; l = $3; b = $4 } H = $2; L = $3; B = $4 }
  END { if (n > 5) printf "growth from close 5 to %d, a cycle: heap %d bytes, live %d bytes in %.1f blocks\n",
    n, (H - h) / (n - 5), (L - l) / (n - 5), (B - b) / (n - 5) }'
