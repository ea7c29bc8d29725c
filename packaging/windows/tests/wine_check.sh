#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine: `msiexec /i` installs
# the program into Program Files\Tessaro with its Start menu shortcut and its
# entry in Programs and Features; the installed tessaro-cli.exe and, under
# Xvfb, Tessaro.exe convert a file of UTM points to the grid and give the
# bytes of the Linux tessaro-cli (Tessaro.exe through its Greek save dialog);
# a box Convert opens stays answerable while the user reads it for 5 s;
# a window moved and closed opens at that place in the next run, the place
# kept in the user's registry and nothing written into the program folder;
# an installer of an older version is replaced by this one; `msiexec /x`
# leaves nothing of the program and keeps the user's settings.
#
#   wine_check.sh SOURCE_DIR
# Needs the host build (build/) and the win64-workbench build.
set -euo pipefail
src=$(realpath "$1")
cd "$src"
wb=$src/build-win64-workbench
wine=/usr/lib/wine/wine64
for tool in "$wine" wixl xvfb-run xdotool openbox import; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/setup installs it)"; exit 77; }
done
fail() { echo "FAIL: $*" >&2; exit 1; }

msi=$(scripts/package-windows --msi --no-build | tail -n 1)
version=$(sed -n 's/^project(Tessaro VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

# A fresh Wine prefix for each run, with DejaVu among its fonts so that the
# Greek texts render, standing in for the fonts Windows brings.
work=$wb/wine-check
rm -rf "$work"
mkdir -p "$work"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
w() { timeout 120 "$wine" "$@"; }
w wineboot -i >/dev/null 2>&1 || fail "wineboot did not set up the prefix"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
for face in "MS Shell Dlg" "MS Shell Dlg 2" "Segoe UI" "Tahoma"; do
    w reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "$face" /d "DejaVu Sans" /f >/dev/null 2>&1
done
program="$WINEPREFIX/drive_c/Program Files/Tessaro"
shortcut_name='Tessaro - Μετατροπή Συντεταγμένων.lnk'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# --- An older version first: this installer has to replace it.
older=$work/Tessaro-0.9.0-win64.msi
packaging/windows/make-wxs.sh "$wb/stage" 0.9.0 >"$work/older.wxs"
(cd "$wb/stage" && wixl -a x64 -o "$older" "$work/older.wxs")
packaging/windows/name-shortcut.sh "$older"
w msiexec /i "$older" /qn || fail "msiexec /i of the older installer failed"
w msiexec /i "$msi" /qn || fail "msiexec /i $msi failed"
entries=$(w reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | grep -a 'DisplayName.*Tessaro' || true)
[ "$entries" = "    DisplayName    REG_SZ    Tessaro $version" ] || fail "Programs and Features lists: $entries"
w reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | grep -aq 'Publisher    REG_SZ    Tessaro' || fail "no publisher"

# --- The installed program folder is the staged install tree, file for file.
diff <(cd "$wb/stage" && find . -type f | sort) <(cd "$program" && find . -type f | sort) ||
    fail "the installed files differ from the install rules' (left: staged, right: installed)"
for f in Tessaro.exe tessaro-cli.exe tessaro-table.exe Qt6Widgets.dll libstdc++-6.dll platforms/qwindows.dll \
         styles/qwindowsvistastyle.dll Egsa_Enc.Dat Egsa_Enc.Key Egsa_Enc.Sum Reports/Rep_01.frf Tessaro.hlp \
         tessaro_el.qm Settings.ini; do
    [ -s "$program/$f" ] || fail "the installation lacks $f"
done
shortcuts=$(find "$WINEPREFIX/drive_c" -name "$shortcut_name")
[ -n "$shortcuts" ] || fail "no Start menu shortcut"

# --- tessaro-cli.exe as installed against the Linux tessaro-cli: UTM points
# to the grid, with the user's Settings.ini in %APPDATA%\Tessaro taken first.
points=$work/utm.txt
{
    printf '\xd3\xf5\xf3\xf4A UTM 0\r\n\xd3\xf5\xf3\xf4B EGSA 20\r\n'
    printf '200000.000 420000.000 100.0\r\n210020.000 421980.000 52.5\r\n199250.125 418700.875 0.0\r\n'
} >"$points"
export XDG_CONFIG_HOME=$work/linux-config
build/bin/tessaro-cli convert "$points" -o "$work/linux.out" --quiet
(cd "$work" && w "$program/tessaro-cli.exe" convert utm.txt -o win.out --quiet) || fail "the installed tessaro-cli.exe failed"
cmp "$work/linux.out" "$work/win.out" || fail "tessaro-cli.exe disagrees with the Linux tessaro-cli"
appdata=$(w cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
appdata_unix=$(w winepath -u "$appdata" 2>/dev/null | tr -d '\r')
mkdir -p "$appdata_unix/Tessaro"
printf '[\xc1\xd1\xd7\xc5\xc9\xcf \xc1\xd0\xcf\xd4\xc5\xcb.]\r\nExpDec=,\r\nExpNoDec=2\r\n' >"$appdata_unix/Tessaro/Settings.ini"
(cd "$work" && w "$program/tessaro-cli.exe" convert utm.txt --quiet) | grep -aq ',[0-9][0-9] ' ||
    fail "tessaro-cli.exe did not take %APPDATA%\\Tessaro\\Settings.ini"
rm -r "$appdata_unix/Tessaro"

# Shared by the GUI scripts below. xdotool search --sync gives up with
# BadWindow when a window (the splash) goes away while it walks the tree:
# look again until the window is there.
cat >"$work/find_window.sh" <<'FIND'
find_window() {
    for _ in $(seq "$1"); do
        found=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -n 1 || true)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.5
    done
    return 1
}
FIND
# A Wine session still running from the steps before (msiexec, the
# converter) keeps the display it started with: the program's windows would
# open there, not on the new Xvfb. End it before each GUI run.
end_wine_session() { timeout 60 /usr/lib/wine/wineserver -k 2>/dev/null || true; timeout 60 /usr/lib/wine/wineserver -w 2>/dev/null || true; }

# --- Tessaro.exe as installed, under Xvfb with a window manager: the file
# named on its command line opened, Ctrl+C converts, Ctrl+O exports through
# the Greek save dialog.
win_out=$(w winepath -w "$work/gui.OUT" 2>/dev/null | tr -d '\r')
cat >"$work/gui.sh" <<GUI
set -euo pipefail
openbox >/dev/null 2>&1 &
cd "$work"
timeout 150 "$wine" "$program/Tessaro.exe" utm.txt 2>"$work/tessaro.err" &
pid=\$!
source "$work/find_window.sh"
win=\$(find_window 120 'Korvel .Μετατροπέας')
sleep 2
import -window root "$work/main.png" 2>/dev/null || true
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus --sync "\$win"
xdotool key --delay 200 ctrl+c
sleep 2
xdotool key ctrl+o
dialog=\$(find_window 60 'Εξαγωγή σε Αρχείο')
sleep 2
import -window root "$work/save-dialog.png" 2>/dev/null || true
xdotool windowactivate --sync "\$dialog" 2>/dev/null || xdotool windowfocus --sync "\$dialog"
xdotool type --delay 20 '$win_out'
xdotool key Return
for _ in \$(seq 50); do [ -s "$work/gui.OUT" ] && break; sleep 0.2; done
sleep 1
import -window root "$work/converted.png" 2>/dev/null || true
kill -0 \$pid || { echo "Tessaro.exe ended early" >&2; exit 1; }
GUI
end_wine_session
timeout 240 xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/gui.sh" ||
    fail "Tessaro.exe did not run the job: $(cat "$work/tessaro.err" 2>/dev/null)"
[ -s "$work/gui.OUT" ] || fail "Tessaro.exe wrote no result file"
cmp "$work/gui.OUT" "$work/linux.out" || fail "Tessaro.exe's result differs from the Linux tessaro-cli's"
timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true

# --- A box held open during Convert: Tessaro.exe with no systems chosen asks
# whether to choose them now. The box is read for 5 s, answered with Escape,
# and the program takes the next command (Convert asks again).
cat >"$work/box.sh" <<GUI
set -euo pipefail
openbox >/dev/null 2>&1 &
timeout 150 "$wine" "$program/Tessaro.exe" 2>"$work/tessaro-box.err" &
pid=\$!
source "$work/find_window.sh"
box() { find_window "\$((\$1 * 2))" '^Korvel\$' || true; }
win=\$(find_window 120 'Korvel .Μετατροπέας')
sleep 2
for round in 1 2; do
    xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus --sync "\$win"
    xdotool key ctrl+c
    b=\$(box 20)
    [ -n "\$b" ] || { echo "round \$round: no box after Convert" >&2; exit 1; }
    [ \$round = 2 ] || { sleep 5; import -window root "$work/box.png" 2>/dev/null || true; }
    xdotool windowactivate --sync "\$b" 2>/dev/null || true
    xdotool key Escape
    for _ in \$(seq 50); do xdotool search --onlyvisible --name '^Korvel\$' >/dev/null 2>&1 || break; sleep 0.2; done
    ! xdotool search --onlyvisible --name '^Korvel\$' >/dev/null 2>&1 || { echo "round \$round: the box took no key" >&2; exit 1; }
done
kill -0 \$pid || { echo "Tessaro.exe ended early" >&2; exit 1; }
GUI
end_wine_session
timeout 200 xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/box.sh" ||
    fail "Tessaro.exe locked up around a box: $(cat "$work/tessaro-box.err" 2>/dev/null)"
timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true

# --- Window places in the user's registry: the system dialog moved by the
# user and closed opens at that place again in a new run of Tessaro.exe; the
# place is kept under HKCU (QSettings' native store on Windows), and the
# program folder under Program Files gets nothing.
places_key='HKCU\Software\Tessaro\Tessaro\1002'
w reg delete 'HKCU\Software\Tessaro' /f >/dev/null 2>&1 || true
cat >"$work/place.sh" <<GUI
set -euo pipefail
openbox >/dev/null 2>&1 &
timeout 150 "$wine" "$program/Tessaro.exe" 2>"$work/tessaro-place.err" &
pid=\$!
source "$work/find_window.sh"
title='Ορισμός Συστημάτων'
win=\$(find_window 120 'Korvel .Μετατροπέας')
sleep 3  # the splash closes
xdotool windowactivate --sync "\$win" 2>/dev/null || xdotool windowfocus --sync "\$win"
xdotool key --clearmodifiers ctrl+d
dialog=\$(find_window 40 "\$title") || { echo "no system dialog" >&2; exit 1; }
# The place is read once the window manager has framed the dialog (its
# frame extents are set) and the place has held for half a second: read
# earlier, on a loaded machine, it is the unframed one.
settled_place() {
    for _ in \$(seq 50); do xprop -id "\$dialog" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '=' && break; sleep 0.2; done
    local last="" now
    for _ in \$(seq 20); do
        sleep 0.5
        now=\$(xdotool getwindowgeometry --shell "\$dialog" | grep -E '^(X|Y)=' | tr '\n' ' ')
        [ "\$now" = "\$last" ] && break
        last=\$now
    done
    echo "\$now"
}
settled_place >/dev/null
if [ "\$1" = move ]; then
    xdotool windowmove "\$dialog" 37 61
fi
settled_place >"$work/place-\$1.txt"
xprop -id "\$dialog" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' >"$work/frame-\$1.txt" || true
[ "\$1" != again ] || import -window root "$work/place-again.png" 2>/dev/null || true
xdotool windowactivate --sync "\$dialog" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
for _ in \$(seq 50); do xdotool search --onlyvisible --name "\$title" >/dev/null 2>&1 || break; sleep 0.2; done
xdotool windowactivate --sync "\$win" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
for _ in \$(seq 100); do kill -0 \$pid 2>/dev/null || exit 0; sleep 0.2; done
echo "Tessaro.exe did not end on Alt+F4" >&2
exit 1
GUI
for run in move again; do
    end_wine_session
    timeout 200 xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/place.sh" "$run" ||
        fail "window place run '$run': $(cat "$work/tessaro-place.err" 2>/dev/null)"
done
timeout 30 /usr/lib/wine/wineserver -w 2>/dev/null || true
moved=$(cat "$work/place-move.txt") again=$(cat "$work/place-again.txt")
# Under Wine the frame is the X window manager's, which Windows programs do
# not see: the window manager may frame the dialog before or after Qt has
# put it at its place, in either run, and the dialog then stands with its
# inside where its frame stood, or the other way round (off by the frame's
# left and top edges). That is still the remembered place; any other is
# not.
same_place() {
    [ "$moved" = "$again" ] && return 0
    local mx my ax ay left top
    read -r mx my <<<"$(sed 's/X=\([-0-9]*\) Y=\([-0-9]*\).*/\1 \2/' <<<"$moved")"
    read -r ax ay <<<"$(sed 's/X=\([-0-9]*\) Y=\([-0-9]*\).*/\1 \2/' <<<"$again")"
    IFS=', ' read -r left _ top _ <"$work/frame-again.txt" || return 1
    [ -n "$left" ] && [ -n "$top" ] || return 1
    { [ $((mx - ax)) = "$left" ] && [ $((my - ay)) = "$top" ]; } ||
        { [ $((ax - mx)) = "$left" ] && [ $((ay - my)) = "$top" ]; }
}
same_place || fail "the system dialog was moved to $moved and opened again at $again"
places=$(w reg query "$places_key" 2>/dev/null | tr -d '\r')
for value in Left Top Width Height; do
    grep -aq "^    $value    REG_DWORD    0x" <<<"$places" || fail "no $value under $places_key: $places"
done
diff <(cd "$wb/stage" && find . | sort) <(cd "$program" && find . | sort) ||
    fail "Tessaro.exe wrote into its program folder (left: staged, right: installed)"

# --- Removal: nothing of the program left, the user's settings kept.
mkdir -p "$appdata_unix/Tessaro"
cp data/settings/Settings.ini "$appdata_unix/Tessaro/Settings.ini"
w msiexec /x "$msi" /qn || fail "msiexec /x failed"
[ ! -e "$program" ] || fail "left after removal: $(cd "$program" && find . | head)"
[ -z "$(find "$WINEPREFIX/drive_c" -name "$shortcut_name")" ] || fail "the Start menu shortcut is left"
! w reg query "$uninstall_key" /s 2>/dev/null | grep -aq 'DisplayName.*Tessaro' || fail "the Programs and Features entry is left"
! w reg query 'HKLM\Software\Tessaro' >/dev/null 2>&1 || fail "HKLM\\Software\\Tessaro is left"
[ -s "$appdata_unix/Tessaro/Settings.ini" ] || fail "the user's Settings.ini went with the program"
echo "windows installer: $msi checked under Wine"
