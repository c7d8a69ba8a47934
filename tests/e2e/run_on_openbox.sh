#!/usr/bin/env bash
# Runs a program on a virtual X server of its own, managed by the openbox
# window manager: run_on_openbox.sh <program> [arguments]. Xvfb picks a free
# display itself and tells which, as several test runs share the machine.
# Exits 77 (skipped) where Xvfb, openbox, xdotool, xprop, xwininfo or
# xmessage is missing.
set -uo pipefail
for tool in Xvfb openbox xdotool xprop xwininfo xmessage; do
  command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
xvfb=""
wm=""
home=$(mktemp -d)
fifo="$home/display"
mkfifo "$fifo"
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$home"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>"$home/xvfb.log" &
xvfb=$!
read -r -t 20 display <"$fifo" || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
# The server takes connections once it answers; openbox with its shipped
# settings, keeping its own files in a home of its own, is up once it names
# itself on the root window. On a loaded machine either may need a while,
# and openbox a second start.
for _ in $(seq 200); do
  xprop -root >/dev/null 2>&1 && break
  sleep 0.1
done
managed() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}
for _ in 1 2 3; do
  HOME="$home" openbox --sm-disable >>"$home/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do
    { managed || ! kill -0 $wm 2>/dev/null; } && break
    sleep 0.1
  done
  managed && break
done
managed || { echo "FAILED: openbox did not start"; cat "$home/xvfb.log" "$home/openbox.log"; exit 1; }
"$@"
