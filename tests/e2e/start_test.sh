#!/usr/bin/env bash
# Starts the built program on a virtual X server, as a user would: a document
# window must appear after no more than 5 s of the program's processor time,
# a document given on the command line opens in its window, and Ctrl+Q with
# nothing modified ends the program with code 0 after writing the preferences
# file. Screenshots go to the output folder.
#
# The time is the program's own: on a machine shared with builds (load 20
# and more) the sanitizer build's main thread ran 1.4 s before its window
# showed and waited 2.3 to 3.8 s more for a core, so the window took 5 to
# 7 s of the clock. The clock only bounds the wait, at 30 s.
# Usage: start_test.sh <Ondes executable> <output folder>. Exits 77 (skipped)
# when there is no Xvfb, xdotool or import.
set -uo pipefail
program=$1
out=$2
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
# Xvfb picks a free display itself and tells which: several test runs share
# the machine, and a display chosen beforehand (xvfb-run -a) can be taken
# by another run in between.
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
read -r -t 20 display <"$fifo" || { echo "FAILED: Xvfb did not start"; kill $xvfb; exit 1; }
rm -f "$fifo"
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"; kill $xvfb 2>/dev/null' EXIT
cp -r "$(dirname "$program")/Ondes Datas/." "$data/"
printf 'ONDES 4 Prefs\r[EnvPrefs]\rLanguage : English : \r' >"$data/ONDES 4 Prefs"
cp "$data/English/Pads/Oblong.OND" "$data/board.OND"

# The program is ended before its X server.
fail() {
  echo "FAILED: $*"
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  exit 1
}

# The id of the first window named exactly $1, waiting up to $2 tenths of a second.
wait_window() {
  for _ in $(seq "$2"); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Fails unless process $1 has used at most 5 s of processor time; $2 says
# what it did meanwhile.
within_5_s() {
  local fields
  read -r -a fields <"/proc/$1/stat" || fail "the program ended before $2"
  local ticks=$((fields[13] + fields[14])) per_second
  per_second=$(getconf CLK_TCK)
  [ "$ticks" -le $((5 * per_second)) ] ||
    fail "the program took $((ticks / per_second)) s of processor time before $2"
}

# Waits up to $2 tenths of a second for process $1 to end; its exit code.
wait_exit() {
  for _ in $(seq "$2"); do
    kill -0 "$1" 2>/dev/null || { wait "$1"; return $?; }
    sleep 0.1
  done
  kill "$1"
  wait "$1"
  return 124
}

quit() {
  xdotool windowfocus --sync "$1" 2>/dev/null
  xdotool key ctrl+q
}

# 1. A plain start shows a new document's window; Ctrl+Q quits with code 0.
"$program" --data-folder "$data/" &
pid=$!
window=$(wait_window "Untitled 0" 300) || fail "no document window within 30 s"
within_5_s $pid "its document window showed"
sleep 0.5
import -window root "$out/start.png"
before=$(stat -c %Y "$data/ONDES 4 Prefs")
sleep 1
quit "$window"
wait_exit $pid 100
code=$?
[ $code -eq 0 ] || fail "Ctrl+Q ended the program with code $code"
grep -q "Operation at Start" "$data/ONDES 4 Prefs" || fail "the preferences file was not written"
[ "$(stat -c %Y "$data/ONDES 4 Prefs")" -gt "$before" ] || fail "the preferences file is older than the quit"

# 2. A document given on the command line opens in its own window, and no
# untitled document is made.
"$program" --data-folder "$data/" "$data/board.OND" &
pid=$!
window=$(wait_window "board.OND" 300) || fail "the document of the command line did not open within 30 s"
within_5_s $pid "the document of the command line showed"
sleep 0.5
import -window root "$out/command-line.png"
[ -z "$(xdotool search --name '^Untitled' 2>/dev/null)" ] || fail "an untitled document opened beside it"
quit "$window"
wait_exit $pid 100
code=$?
[ $code -eq 0 ] || fail "Ctrl+Q ended the program with code $code"
grep -q "board.OND" "$data/ONDES 4 Prefs" || fail "the closed document is not among the recent documents"
echo "PASSED"
