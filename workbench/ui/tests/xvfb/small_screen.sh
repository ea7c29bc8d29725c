#!/bin/bash
# The program on a 1024 x 768 screen under a real window manager: the
# inverse check's window grows with its widened columns, the export's save
# dialog gives a typed name the extension of the type shown, and the print
# preview, frame and all, lies within the screen.
#   small_screen.sh TESSARO XVFB_HELPER
set -euo pipefail
tessaro=$1 helper=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config

cat >"$work/run.sh" <<'RUN'
set -euo pipefail
tessaro=$1 helper=$2 work=$3
openbox >/dev/null 2>&1 &
wm=$!
pid=
trap 'kill $pid $wm 2>/dev/null || true' EXIT
sleep 1
fail() { echo "FAIL: $*" >&2; "$helper" shot "${SHOT_DIR:-$work}/small_screen_fail.png" 2>/dev/null || true; exit 1; }
find_window() {  # name pattern
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

printf 'ΣυστA UTM 0\nΣυστB BESSEL\n210000 442000\n212000 442100\n' >"$work/athens.txt"
"$tessaro" "$work/athens.txt" 2>>"$work/tessaro.err" &
pid=$!
main=$(find_window 'athens.txt - .*Korvel') || fail "no main window"
sleep 1
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+c
sleep 1
xdotool windowactivate --sync "$main"

# The inverse check of UTM -> BESSEL: the angle columns are wider than 100
# pixels, the window (850 wide at first) grows to keep all nine in view.
inside() {  # window
    eval "$(xdotool getwindowgeometry --shell "$1" | sed 's/^/W/')"
    read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo "$WX,$WY ${WWIDTH}x$WHEIGHT, frame $left $right $top $bottom"
    (( WX - left >= 0 && WY - top >= 0 && WX + WWIDTH + right <= 1024 && WY + WHEIGHT + bottom <= 768 ))
}
xdotool key --clearmodifiers ctrl+r
check=$(find_window 'Αντίστροφη Μετατροπή') || fail "no inverse check window"
sleep 1
inside "$check" || fail "the inverse check reaches past the screen"
(( WWIDTH > 850 )) || fail "the inverse check did not grow with its columns: $WWIDTH"
"$helper" shot "${SHOT_DIR:-$work}/small_screen_check.png" || true
xdotool windowactivate --sync "$check"; xdotool key --clearmodifiers alt+F4
sleep 0.5
echo "inverse check widened: ok"

# The export: a name typed without extension, the first type (.OUT) shown.
xdotool key --clearmodifiers ctrl+o
dialog=$(find_window 'Εξαγωγή σε Αρχείο') || fail "no export dialog"
sleep 0.5
xdotool type --delay 20 "$work/athens_out"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/athens_out.OUT" ] && break; sleep 0.1; done
[ -s "$work/athens_out.OUT" ] || fail "export wrote: $(ls "$work" | tr '\n' ' ')"
[ ! -e "$work/athens_out.inp" ] || fail "the default extension won over the type shown"
echo "export extension: ok"

# The print preview within the screen, its frame included.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+p
preview=$(find_window 'Προεπισκόπηση Εκτύπωσης') || fail "no print preview"
sleep 1.5
"$helper" shot "${SHOT_DIR:-$work}/small_screen_preview.png" || true
inside "$preview" || fail "the preview reaches past the screen"
echo "preview within 1024x768: ok"
xdotool windowactivate --sync "$preview" key --clearmodifiers Escape
for _ in $(seq 50); do xdotool search --onlyvisible --name 'Προεπισκόπηση Εκτύπωσης' >/dev/null || break; sleep 0.1; done
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || exit 0; sleep 0.1; done
fail "the program did not end"
RUN
QT_QPA_PLATFORM=xcb timeout 200 xvfb-run -a -s "-screen 0 1024x768x24" bash "$work/run.sh" "$tessaro" "$helper" "$work"
