#!/usr/bin/env bash
# Opens a document through File > Open (the file dialog, the path typed) and
# closes it with Ctrl+W, CYCLES times, in the Release program on a virtual X
# server under openbox, and prints the heap in use (mallinfo2) after each
# close and its growth a cycle between the fifth close and the last. Usage:
# scripts/open_close_heap.sh [CYCLES [DOCUMENT]]; needs Xvfb, openbox,
# xdotool and a C compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
cycles="${1:-25}"
document="$(realpath "${2:-tests/data/gerber/Board.OND}")"
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-rel --parallel "$(nproc)" --target Ondes >/dev/null
work="$(mktemp -d)"
trap 'kill "${app:-}" "${manager:-}" "${server:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
# The program prints the heap in use when it gets SIGUSR1.
cat >"$work/heap.c" <<'C'
#include <malloc.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>
static void report(int s) { (void)s; struct mallinfo2 m = mallinfo2(); char b[64];
  write(2, b, snprintf(b, sizeof b, "HEAP %zu\n", m.uordblks + m.hblkhd)); }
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
sleep 4
for _ in $(seq "$cycles"); do
  xdotool key ctrl+o; sleep 1.2
  xdotool type --delay 5 "$document"; xdotool key Return; sleep 1.5
  xdotool key ctrl+w; sleep 0.8
  kill -USR1 "$app"; sleep 0.2
done
grep HEAP "$work/err" | awk '{ n++; print "close " n ": " $2 " bytes"; if (n == 5) fifth = $2; last = $2 }
  END { if (n > 5) printf "growth from close 5 to %d: %d bytes a cycle\n", n, (last - fifth) / (n - 5) }'
