#!/bin/bash
# The map window test program on a real X server (Xvfb) under a window
# manager (openbox): window frames, focus and activation as a desktop gives
# them, input from xdotool. Arguments: the test program, then its own.
set -euo pipefail
program=$1
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config

cat >"$work/run.sh" <<'RUN'
set -uo pipefail
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$@"
status=$?
kill $wm 2>/dev/null
exit $status
RUN
QT_QPA_PLATFORM=xcb timeout 600 xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/run.sh" "$program" "$@"
