#!/bin/bash
# The system dialog under a real window manager (openbox gives it a frame):
# the first time it opens centred over the main window; closed by the window
# manager (Alt+F4) and opened again ten times, it comes back where it was.
set -euo pipefail
tessaro=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings store of its own: no place left by an earlier run.
export HOME=$work XDG_CONFIG_HOME=$work/config

cat >"$work/run.sh" <<'RUN'
set -euo pipefail
tessaro=$1 work=$2
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$tessaro" 2>"$work/tessaro.err" &
pid=$!
trap 'kill $pid $wm 2>/dev/null || true' EXIT
title='Ορισμός Συστημάτων'
# xdotool search walks the window tree and fails with BadWindow when a window
# (the splash, a closing dialog) goes away under it: ask again until found.
find_window() {
    local seconds=$1 pattern=$2 found
    for _ in $(seq $((seconds * 10))); do
        found=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    echo "no window named $pattern" >&2
    return 1
}
main=$(find_window 60 '^ ?Korvel')
sleep 3  # the splash closes
place() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
open_dialog() {
    xdotool windowactivate --sync "$main"
    xdotool key --clearmodifiers ctrl+d
    dialog=$(find_window 20 "$title")
    sleep 0.7
}
close_dialog() {
    xdotool windowactivate --sync "$dialog"
    xdotool key --clearmodifiers alt+F4
    for _ in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "$title" 2>/dev/null || true)" ] && return 0
        sleep 0.1
    done
    echo "the dialog did not close" >&2
    exit 1
}
open_dialog
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/M/')"
eval "$(xdotool getwindowgeometry --shell "$dialog" | sed 's/^/D/')"
echo "main: $MX,$MY ${MWIDTH}x$MHEIGHT  dialog: $DX,$DY ${DWIDTH}x$DHEIGHT"
import -window root "$work/first.png" 2>/dev/null && cp "$work/first.png" "${SHOT_DIR:-$work}/system_dialog_first.png" || true
# Centred: the two centres within the height of a title bar.
dx=$(( (DX + DWIDTH / 2) - (MX + MWIDTH / 2) )); dy=$(( (DY + DHEIGHT / 2) - (MY + MHEIGHT / 2) ))
if (( dx < -30 || dx > 30 || dy < -30 || dy > 30 )); then
    echo "first opening not centred over the main window (off by $dx,$dy)" >&2
    exit 1
fi
first=$(place "$dialog")
close_dialog
for i in $(seq 10); do
    open_dialog
    now=$(place "$dialog")
    if [ "$now" != "$first" ]; then
        echo "opening $i: $now, first: $first" >&2
        exit 1
    fi
    close_dialog
done
kill -0 $pid || { echo "Tessaro ended early" >&2; exit 1; }
echo "ten openings at $first"
RUN
QT_QPA_PLATFORM=xcb timeout 240 xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/run.sh" "$tessaro" "$work"
