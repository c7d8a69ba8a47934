#!/usr/bin/env bash
# Times the ratsnest's actions in the Release program as a user meets them:
# on a virtual X server under openbox, the program pinned to two cores
# (taskset -c 0,1, the rest of the session on the other cores) with a board
# from the command line and the nets palette open, as a new user has it.
# In turn: showing the ratsnest (a click on "Display PCB connexion" in the
# nets palette), a click on the first component's fourth pad (on the big net
# of a big-net board), the arrow key Right and its Undo, select all
# (Ctrl+Alt+A), duplicate (Ctrl+D) and its Undo. Each is timed from the
# press until the program's main thread was last seen busy, before 300 ms in
# which /proc/PID/task/PID/stat and status show it neither running, nor
# waking, nor using processor time. After each, screenshots of the document window and the nets
# palette check that it happened (the palette's button, the ratsnest's pixels,
# the picture changed, an Undo's picture back to the one before): a failed
# check is reported, and the timing marked "!". An action still busy after
# 5 minutes is "over 5 min", and the run ends there.
#
# Usage: scripts/measure_in_program.sh [--runs N] [--program [LABEL=]PATH]... [BOARD.OND...]
# Without --program, the Release build of this checkout (build-rel); given
# several, the runs alternate between them. Without boards, make_board writes
# the unrouted, board-first, half-routed and big-net boards at 1x and 16x.
# Screenshots and results.txt go to build-rel/measure_in_program/; the
# medians of the runs end the output. Needs Xvfb, openbox, xdotool,
# ImageMagick, a C compiler and three cores or more.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=3
programs=()
boards=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --program) programs+=("$2"); shift 2 ;;
    *) boards+=("$(realpath "$1")"); shift ;;
  esac
done
cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-rel --parallel 3 --target Ondes make_board >/dev/null
[ ${#programs[@]} -gt 0 ] || programs=("$(git rev-parse --short HEAD)=$PWD/build-rel/bin/Ondes")
out="$PWD/build-rel/measure_in_program"
rm -rf "$out"
mkdir -p "$out/boards"
if [ ${#boards[@]} -eq 0 ]; then
  for scale in 1 16; do
    for state in unrouted board-first half-routed big-net; do
      build-rel/bin/make_board "$state" "$scale" "$out/boards/$state-${scale}x.OND"
      boards+=("$out/boards/$state-${scale}x.OND")
    done
  done
fi

# The program has the first two cores; the server, the window manager and
# this script the others.
taskset -cp "2-$(($(nproc) - 1))" $$ >/dev/null
work="$(mktemp -d)"
app=""
server=""
manager=""
trap 'kill $app $manager $server 2>/dev/null || true; rm -rf "$work"' EXIT

# probe PID CAP [COMMAND...]: runs the command (the user's press), then waits
# until the main thread of PID has been seen neither running, nor waking,
# nor using processor time for 300 ms, sampling every millisecond. Prints
# the milliseconds from the press to the last moment the thread was seen
# busy and the processor time it used meanwhile, or "over" when it is still
# busy CAP seconds after. The press is the last sample that saw the thread
# idle before its first waking after the command started, or the command's
# end if sooner: xdotool reads the keyboard map for tens of milliseconds
# before it sends the press, and the program may have handled it before
# xdotool ends. On a loaded machine the probe itself may wait for a core
# between samples, so both ends are taken at the sample that bounds the work
# from outside, and the longest wait between samples is printed third.
cat >"$work/probe.c" <<'C'
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
static char statPath[64], statusPath[64];
static double now(void) {
  struct timespec t; clock_gettime(CLOCK_MONOTONIC, &t); return t.tv_sec * 1e3 + t.tv_nsec / 1e6; }
static int readFile(const char* path, char* b, size_t size) {
  FILE* f = fopen(path, "r"); if (!f) return 0;
  size_t n = fread(b, 1, size - 1, f); fclose(f); b[n] = 0; return 1; }
static unsigned long long field(const char* b, const char* name) {
  const char* p = strstr(b, name); return p ? strtoull(p + strlen(name), NULL, 10) : 0; }
/* The thread's utime + stime in clock ticks plus its context switches: a
   change of either is processor time used; and whether it runs now. */
static unsigned long long ticks;
static int sample(unsigned long long* activity, int* running) {
  char b[4096]; char state; unsigned long long user, system;
  if (!readFile(statPath, b, sizeof b)) return 0;
  char* p = strrchr(b, ')');
  if (!p || sscanf(p + 2, "%c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &state, &user, &system) != 3)
    return 0;
  if (!readFile(statusPath, b, sizeof b)) return 0;
  ticks = user + system;
  *activity = ticks + field(b, "\nvoluntary_ctxt_switches:") + field(b, "nonvoluntary_ctxt_switches:");
  *running = state == 'R' || state == 'D';
  return 1; }
int main(int argc, char** argv) {
  int pid = atoi(argv[1]), running; double cap = atof(argv[2]) * 1e3;
  unsigned long long last, activity;
  snprintf(statPath, sizeof statPath, "/proc/%d/task/%d/stat", pid, pid);
  snprintf(statusPath, sizeof statusPath, "/proc/%d/task/%d/status", pid, pid);
  if (!sample(&last, &running)) { fprintf(stderr, "no process %d\n", pid); return 2; }
  unsigned long long ticksBefore = ticks;
  pid_t child = -1;
  if (argc > 3 && (child = fork()) == 0) { execvp(argv[3], argv + 3); _exit(127); }
  double start = now(), pressed = -1, busy = start, quiet = start, previous = start, longestWait = 0;
  for (;;) {
    double t = now(); int status;
    if (pressed >= 0 && t - previous > longestWait) longestWait = t - previous;
    previous = t;
    if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) { fprintf(stderr, "%s failed\n", argv[3]); return 2; }
      child = -1;
      if (pressed < 0) pressed = busy = t;
    }
    if (!sample(&activity, &running)) { fprintf(stderr, "the program ended\n"); return 2; }
    if (activity != last || running) {
      busy = t; last = activity;
      if (pressed < 0) pressed = quiet;
    } else if (pressed < 0)
      quiet = t;
    if (child < 0 && t - busy >= 300) break;
    if (t - start > cap) { printf("over\n"); return 0; }
    usleep(1000);
  }
  printf("%.0f %.0f %.0f\n", busy - (pressed < 0 ? start : pressed), (ticks - ticksBefore) * 1e3 / sysconf(_SC_CLK_TCK),
    longestWait);
  return 0; }
C
cc -O1 -o "$work/probe" "$work/probe.c"
# The probe samples every millisecond: ahead of other work on its cores
# where the user may raise its priority, so that it sees the thread on time.
ProbeNice=-10
[ "$(nice -n "$ProbeNice" nice 2>/dev/null)" = "$ProbeNice" ] || ProbeNice=0

mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" & server=$!
read -r -t 20 display <"$work/display"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
mkdir "$work/home"
HOME="$work/home" openbox --sm-disable >/dev/null 2>&1 & manager=$!
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

# The window of that name, once shown, within 5 minutes. A window closing
# while xdotool walks the tree makes it fail: it asks again.
showing() {
  local deadline=$((SECONDS + 300)) id=""
  until [ -n "$id" ]; do
    [ $SECONDS -lt $deadline ] || { echo "no window $1" >&2; return 1; }
    sleep 0.2
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
  done
  echo "$id"
}
differ() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# The ratsnest's lines are the pixels of their colour; those of the board
# view are counted.
BoardView=605x300+0+386
ratsnestMask() { convert "$1" -fill black +opaque '#5F5F5F' -fill white -opaque '#5F5F5F' "$2"; }
ratsnestPixels() {
  convert "$1" -crop "$BoardView" +repage -fill black +opaque '#5F5F5F' -fill white -opaque '#5F5F5F' \
    -format '%[fx:round(mean*w*h)]' info:
}
# The pixels that differ where neither picture has a ratsnest line.
differApartFromLines() {
  ratsnestMask "$1" "$work/a-lines.png"
  ratsnestMask "$2" "$work/b-lines.png"
  convert "$work/a-lines.png" "$work/b-lines.png" -compose lighten -composite "$work/lines.png"
  convert "$1" "$work/lines.png" -compose lighten -composite "$work/a.png"
  convert "$2" "$work/lines.png" -compose lighten -composite "$work/b.png"
  differ "$work/a.png" "$work/b.png"
}
differLines() {
  ratsnestMask "$1" "$work/a-lines.png"
  ratsnestMask "$2" "$work/b-lines.png"
  differ "$work/a-lines.png" "$work/b-lines.png"
}

# The steps of a run write to these.
label=""
board=""
run=""
lastMs=0
selectAllMs=0
shots=""
document=""
palette=""
result() { echo "RESULT $label $board $run $1 $2" | tee -a "$out/results.txt"; }
note() { echo "INFO $label $board $run $1" >>"$out/results.txt"; }
failed() { echo "CHECK FAILED $label $board $run $1: $2" | tee -a "$out/results.txt"; }
shoot() {
  import -window "$document" "$shots/$1.png"
  import -window "$palette" "$shots/$1-palette.png"
}

# timed NAME CAP XDOTOOL-ARGUMENTS...: false when the program is still busy
# at the cap.
timed() {
  local name="$1" cap="$2"
  shift 2
  local ms cpu wait
  if ! read -r ms cpu wait < <(nice -n "$ProbeNice" "$work/probe" "$app" "$cap" xdotool "$@"); then
    failed "$name" "no timing"
    return 1
  fi
  shoot "$name"
  if [ "$ms" = over ]; then
    result "$name" "over 5 min"
    return 1
  fi
  result "$name" "$ms"
  note "$name: the main thread used $cpu ms of processor time; the probe waited up to $wait ms between samples"
  lastMs="$ms"
}
idle() { "$work/probe" "$app" 300 >/dev/null; }

# Each check after its step: what it compares, and the pictures.
checkShown() {
  [ "$(differ "$shots/toggle-palette.png" "$shots/show-palette.png")" != 0 ] \
    || failed show "the button did not change"
  note "ratsnest pixels shown: $(ratsnestPixels "$shots/show.png")"
}
checkChanged() {
  [ "$(differ "$shots/$1.png" "$shots/$2.png")" != 0 ] || failed "$2" "the picture did not change"
}
checkMoved() {
  checkChanged select arrow
  if [ "$(ratsnestPixels "$shots/select.png")" != 0 ] && [ "$(differLines "$shots/select.png" "$shots/arrow.png")" = 0 ]; then
    failed arrow "the ratsnest lines did not move"
  fi
}
# Undo brings back the picture before the action, lines apart: nearer to it
# than to the one after. Lines that do not come back are noted.
checkUndone() {
  local back away lines
  back="$(differApartFromLines "$shots/$1.png" "$shots/$3.png")"
  away="$(differApartFromLines "$shots/$2.png" "$shots/$3.png")"
  [ "$back" -lt "$away" ] || failed "$3" "the picture did not come back ($back pixels off, $away from the action's)"
  lines="$(differLines "$shots/$1.png" "$shots/$3.png")"
  # The pointer's mark on the pad may hide a few pixels of a line.
  [ "$lines" -lt 20 ] || note "$3: the ratsnest differs from the one before the action by $lines pixels"
}

# The palette's toggle and the first component's fourth pad, in the window
# placement a fresh data folder gives.
ToggleAt=(43 107)
ComponentAt=(216 539)

measureOnce() {
  local program="$1" data="$2"
  shots="$out/shots/$label/$(basename "$board" .OND)/$run"
  mkdir -p "$shots"
  printf 'ONDES 4 Prefs\r[EnvPrefs]\rLanguage : English : \r' >"$data/ONDES 4 Prefs"
  note "load $(cut -d ' ' -f 1 /proc/loadavg)"
  taskset -c 0,1 "$program" --data-folder "$data/" "$board" >"$shots/program.log" 2>&1 & app=$!
  document="$(showing "$(basename "$board")")" || { failed open "no window"; kill $app; app=""; return; }
  palette="$(showing "Electric levels")" || { failed open "no nets palette"; kill $app; app=""; return; }
  idle
  xdotool mousemove --window "$palette" "${ToggleAt[@]}"
  idle
  shoot toggle
  if timed show 300 click 1; then
    checkShown
    xdotool mousemove --window "$document" "${ComponentAt[@]}"
    idle
    shoot component
    timed select 300 click 1 && checkChanged component select \
      && timed arrow 300 key --delay 0 Right && checkMoved \
      && timed arrowUndo 300 key --delay 0 ctrl+z && checkUndone component arrow arrowUndo \
      && timed selectAll 300 key --delay 0 ctrl+alt+a && checkChanged arrowUndo selectAll && selectAllMs="$lastMs" \
      && timed duplicate 300 key --delay 0 ctrl+d && checkChanged selectAll duplicate \
      && result "selectAll+duplicate" $((selectAllMs + lastMs)) \
      && timed duplicateUndo 300 key --delay 0 ctrl+z && checkUndone arrowUndo duplicate duplicateUndo
  fi
  kill $app
  wait $app 2>/dev/null || true
  app=""
}

uptime | tee -a "$out/results.txt"
labels=()
datas=()
for i in "${!programs[@]}"; do
  entry="${programs[$i]}"
  labels+=("${entry%%=*}")
  program="${entry#*=}"
  datas+=("$work/data$i")
  cp -r "$(dirname "$program")/Ondes Datas" "$work/data$i"
  programs[$i]="$program"
  echo "program ${labels[$i]}: $program" | tee -a "$out/results.txt"
done
for run in $(seq "$runs"); do
  for board in "${boards[@]}"; do
    # Each run starts with the next program, so that neither always goes first.
    for k in "${!programs[@]}"; do
      i=$(((k + run - 1) % ${#programs[@]}))
      label="${labels[$i]}"
      measureOnce "${programs[$i]}" "${datas[$i]}"
    done
  done
  uptime | tee -a "$out/results.txt"
done
board=""
# The median of the runs by board and action, a column for each program,
# the runs in brackets; "!" where a check failed.
awk '
  /^CHECK FAILED/ { sub(/:$/, "", $6); bad[$3 " " $4 " " $5 " " $6] = 1 }
  /^INFO .* load [0-9.]+$/ {
    if (loads == 0 || $NF < low) low = $NF
    if (loads++ == 0 || $NF > high) high = $NF
  }
  /^RESULT/ {
    board = $3; sub(/.*\//, "", board); sub(/\.OND$/, "", board)
    row = board " " $5
    if (!(row in seen)) { seen[row] = 1; rows[++rowCount] = row }
    if (!($2 in known)) { known[$2] = 1; labels[++labelCount] = $2 }
    key = row " " $2
    values[key, ++count[key]] = $6 == "over" ? 1e9 : $6
    step[key, count[key]] = $2 " " $3 " " $4 " " $5
  }
  function median(key,    n, i, j, t, v) {
    n = count[key]
    for (i = 1; i <= n; i++) v[i] = values[key, i]
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] > v[j]; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  function shown(value) { return value >= 1e9 ? "over 5 min" : value }
  function cell(key,    i, list, flag) {
    if (!(key in count)) return "-"
    for (i = 1; i <= count[key]; i++) {
      list = list (i > 1 ? ", " : "") shown(values[key, i])
      if (bad[step[key, i]]) flag = " !"
    }
    return shown(median(key)) " (" list ")" flag
  }
  END {
    printf "%-16s %-14s", "board", "action"
    for (l = 1; l <= labelCount; l++) printf " %-34s", labels[l] " ms"
    printf "\n"
    for (r = 1; r <= rowCount; r++) {
      split(rows[r], part, " ")
      printf "%-16s %-14s", part[1], part[2]
      for (l = 1; l <= labelCount; l++) printf " %-34s", cell(rows[r] " " labels[l])
      printf "\n"
    }
    printf "load average (1 minute) at the start of each run: %s to %s\n", low, high
  }' "$out/results.txt"
