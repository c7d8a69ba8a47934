#!/usr/bin/env bash
# Runs a test program on a virtual X server. Usage: run_xvfb.sh <program>
# [arguments]. Exits 77 (skipped) when xvfb-run is not installed.
set -uo pipefail
command -v xvfb-run >/dev/null || { echo "SKIPPED: xvfb-run is not installed"; exit 77; }
unset QT_QPA_PLATFORM
exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
