#!/usr/bin/env bash
# Runs a program on a virtual X server of its own: run_on_xvfb.sh <program>
# [arguments]. Xvfb picks a free display itself and tells which, as several
# test runs share the machine and a display chosen beforehand (xvfb-run -a)
# can be taken by another run in between. Exits 77 (skipped) without Xvfb.
set -uo pipefail
command -v Xvfb >/dev/null || { echo "SKIPPED: Xvfb is not installed"; exit 77; }
fifo=$(mktemp -u)
mkfifo "$fifo"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$fifo"' EXIT
read -r -t 20 display <"$fifo" || { echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=":$display"
unset QT_QPA_PLATFORM
"$@"
