#!/bin/bash
# A day's work in the program under a real X server and window manager
# (Xvfb + openbox), driven from outside with xdotool: typing with Tab, a
# block pasted through the X clipboard, undo, saving, the question before
# unsaved typing when the window manager closes the window, the main
# window's size and maximised state across runs, a file dropped from
# another program.
#   day_session.sh TESSARO XVFB_HELPER
set -euo pipefail
tessaro=$1 helper=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings store of its own: no window place left by an earlier run.
export HOME=$work XDG_CONFIG_HOME=$work/config

cat >"$work/run.sh" <<'RUN'
set -euo pipefail
tessaro=$1 helper=$2 work=$3
openbox >/dev/null 2>&1 &
wm=$!
pid=
trap 'kill $pid $wm 2>/dev/null || true' EXIT
sleep 1
fail() { echo "FAIL: $*" >&2; "$helper" shot "${SHOT_DIR:-$work}/day_session_fail.png" 2>/dev/null || true; exit 1; }
title() { xdotool getwindowname "$main" 2>/dev/null || true; }
wait_title() {  # pattern
    for _ in $(seq 100); do [[ "$(title)" == $1 ]] && return 0; sleep 0.1; done
    fail "title '$(title)', expected $1"
}
start() {
    "$tessaro" "$@" 2>>"$work/tessaro.err" &
    pid=$!
    # The splash is a window too; the main window is the one with the menu's size.
    for _ in $(seq 200); do
        main=$(xdotool search --onlyvisible --name 'Korvel' 2>/dev/null | head -n 1 || true)
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || fail "no main window"
    sleep 2
}
ended() {
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || { wait "$pid" || true; return 0; }; sleep 0.1; done
    return 1
}
geometry() { xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' '; }
# The question is a second window of the program in front of the main one.
question() {
    for _ in $(seq 50); do
        w=$(xdotool getactivewindow 2>/dev/null || true)
        [ -n "$w" ] && [ "$w" != "$main" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}
# The first X cell of the grid: a cell clicked, the top left, Tab into X.
first_cell() {
    eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/M/')"
    xdotool windowactivate --sync "$main"
    xdotool mousemove $((MX + MWIDTH / 2)) $((MY + MHEIGHT / 2)) click 1
    xdotool key --clearmodifiers ctrl+Home Tab
}
typed() { xdotool type --delay 30 "$1"; }

# --- 1. Paste, Tab, undo, save, and the close question.
printf 'ΣυστA UTM 0\nΣυστB BESSEL\n210000 442000\n' >"$work/job.txt"
start "$work/job.txt"
wait_title 'job.txt - *Korvel*'
# A block as a spreadsheet copies it (tabs) and as a text editor holds it
# (semicolon, decimal comma), into the X clipboard from outside.
printf '215000\t442500\n220000;443000,5\n' | xclip -selection clipboard
first_cell
xdotool key --clearmodifiers shift+Insert
wait_title 'job.txt\* - *Korvel*'
# Tab goes X, Y, next row's X: the intermediate columns take nothing.
first_cell
xdotool key --clearmodifiers Tab Tab
typed 230000; xdotool key Tab
typed 444000; xdotool key Return
sleep 0.3
xdotool key --clearmodifiers ctrl+z  # the last Y back to the pasted one
sleep 0.3
xdotool key --clearmodifiers ctrl+shift+s
wait_title 'job.txt - *Korvel*'
points=$(grep -aE '^[0-9]' "$work/job.txt" | tr -d '\r' | tr -s ' \t' ' ' | sed 's/ *$//')
expected=$'215000 442500\n230000 443000.5'
[ "$points" = "$expected" ] || fail "saved points: [$points], expected [$expected]"
# Two more undos: the typed X, then the whole pasted block in one step.
xdotool key --clearmodifiers ctrl+z
sleep 0.3
xdotool key --clearmodifiers ctrl+z
sleep 0.3
xdotool key --clearmodifiers ctrl+shift+s
wait_title 'job.txt - *Korvel*'
points=$(grep -aE '^[0-9]' "$work/job.txt" | tr -d '\r' | tr -s ' \t' ' ' | sed 's/ *$//')
[ "$points" = '210000 442000' ] || fail "after undoing the paste: [$points]"
echo "paste, Tab path, undo, save: ok"

# Inside a cell's editor Ctrl+A selects its text (it does not open a file).
first_cell
typed 999; xdotool key --clearmodifiers ctrl+a
sleep 0.5
[ "$(xdotool getactivewindow)" = "$main" ] || fail "Ctrl+A in a cell opened a window"
typed 1; xdotool key Tab

# Unsaved typing: the window manager's close asks; Esc cancels and keeps it.
wait_title 'job.txt\* - *Korvel*'
xdotool key --clearmodifiers alt+F4
box=$(question) || fail "no question on closing with unsaved typing"
"$helper" shot "${SHOT_DIR:-$work}/day_session_question.png" || true
xdotool key --clearmodifiers Escape
sleep 1
kill -0 "$pid" || fail "cancel closed the program"
wait_title 'job.txt\* - *Korvel*'
# Again, and Enter: saved (the default answer), then closed.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+F4
box=$(question) || fail "no question on the second close"
xdotool key --clearmodifiers Return
ended || fail "the program did not end after saving"
grep -aqE '^1 442000' "$work/job.txt" || fail "the answer Save did not save: $(cat "$work/job.txt")"
echo "close question (cancel, save): ok"

# --- 2. The main window's size and maximised state across runs.
start
xdotool windowsize --sync "$main" 900 600
sleep 0.5
xdotool windowactivate --sync "$main"; xdotool key --clearmodifiers alt+F4
ended || fail "no question expected without typing, yet the program stays"
start
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/M/')"
[ "$MWIDTH" = 900 ] && [ "$MHEIGHT" = 600 ] || fail "size not kept: ${MWIDTH}x$MHEIGHT"
# Maximised by a double click on the title bar, as a user does (xwininfo
# for where the window's inside starts: xdotool counts the frame in).
top=$(xwininfo -id "$main" | sed -n 's/.*Absolute upper-left Y: *//p')
xdotool mousemove $((MX + MWIDTH / 2)) $((top - 10))
sleep 0.3
xdotool click --repeat 2 --delay 80 1
sleep 1
xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "not maximised by the window manager"
xdotool key --clearmodifiers alt+F4
ended || fail "the program did not end"
start
sleep 1
xprop -id "$main" _NET_WM_STATE | grep -q MAXIMIZED_HORZ || fail "the maximised state not kept"
eval "$(xdotool getwindowgeometry --shell "$main" | sed 's/^/M/')"
(( MWIDTH > 1300 )) || fail "maximised, yet ${MWIDTH} wide"
echo "size and maximised state kept: ok"

# --- 3. A point file dragged from another program onto the window opens.
printf 'ΣυστA UTM 0\nΣυστB BESSEL\n210000 442000\n' >"$work/dropped.txt"
"$helper" drag "$work/dropped.txt" >"$work/drag.out" 2>/dev/null &
source_pid=$!
sleep 2
# Pressed on the source window (the screen's corner), carried to the grid.
xdotool mousemove 50 50 mousedown 1
sleep 0.3
for p in 80 200 400 600; do xdotool mousemove "$p" $((p / 2 + 100)); sleep 0.2; done
xdotool mousemove 683 400
sleep 0.5
xdotool mouseup 1
wait_title 'dropped.txt - *Korvel*'
wait "$source_pid" || fail "the drop was refused: $(cat "$work/drag.out")"
echo "a file dropped from outside opens: ok"

xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+F4
ended || fail "the program did not end"
RUN
QT_QPA_PLATFORM=xcb timeout 280 xvfb-run -a -s "-screen 0 1366x768x24" bash "$work/run.sh" "$tessaro" "$helper" "$work"
