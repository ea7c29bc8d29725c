#!/usr/bin/env bash
# The Debian package as a user meets it: scripts/package-linux makes it; its
# dependencies, layout, desktop entry and metainfo are checked; it is
# unpacked into a temporary folder and the unpacked programs run from there:
# tessaro-cli converts a point file to the grid with the table it finds in
# ../share/tessaro (and the user's own Settings.ini when there is one), and
# Tessaro, under Xvfb, opens the same file named on its command line,
# converts and exports it, giving the command line's bytes.
#
#   package_check.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
bdir=$2

for tool in cpack dpkg-deb dpkg-shlibdeps desktop-file-validate appstreamcli help2man xvfb-run xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed (scripts/setup installs it)"; exit 77; }
done

fail() { echo "FAIL: $*" >&2; exit 1; }

deb=$(TESSARO_BUILD_DIR="$bdir" "$src/scripts/package-linux" --no-build | tail -n 1)
version=$(sed -n 's/^project(Tessaro VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$(basename "$deb")" = "tessaro_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $deb"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- The package's control data: dependencies found from the linked libraries.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6printsupport6 libnettle qt6-qpa-plugins libc6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib"
done

# --- The layout: programs in bin/, shared files in share/tessaro/.
dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"
for f in bin/Tessaro bin/tessaro-cli bin/tessaro-table \
         share/tessaro/Egsa_Enc.Dat share/tessaro/Egsa_Enc.Key share/tessaro/Egsa_Enc.Sum share/tessaro/Settings.ini \
         share/tessaro/Hepos_East.grd share/tessaro/Hepos_North.grd \
         share/tessaro/Tessaro.hlp share/tessaro/tessaro_el.qm share/tessaro/Reports/Rep_01.frf share/tessaro/Reports/Rep_13.frf \
         share/applications/org.tessaro.Tessaro.desktop share/metainfo/org.tessaro.Tessaro.metainfo.xml \
         share/icons/hicolor/scalable/apps/tessaro.svg share/icons/hicolor/16x16/apps/tessaro.png \
         share/icons/hicolor/48x48/apps/tessaro.png share/icons/hicolor/256x256/apps/tessaro.png \
         share/man/man1/tessaro-cli.1.gz lib/tessaro/tessaro-geo.so; do
    [ -s "$usr/$f" ] || fail "the package lacks /usr/$f"
done
extra=$(cd "$usr/bin" && ls | grep -vxE 'Tessaro|tessaro-cli|tessaro-table' || true)
[ -z "$extra" ] || fail "more than the programs in /usr/bin: $extra"
stray=$(find "$usr" -maxdepth 1 -type f)
[ -z "$stray" ] || fail "files loose in /usr: $stray"
file "$usr/bin/Tessaro" | grep -q "stripped" && ! file "$usr/bin/Tessaro" | grep -q "not stripped" || fail "Tessaro is not stripped"

# --- Metadata as the desktop and the software centres read it.
desktop-file-validate "$usr/share/applications/org.tessaro.Tessaro.desktop"
appstreamcli validate --no-net "$usr/share/metainfo/org.tessaro.Tessaro.metainfo.xml"
grep -q '^Exec=Tessaro %f$' "$usr/share/applications/org.tessaro.Tessaro.desktop" || fail "the desktop entry does not pass the file"
zcat "$usr/share/man/man1/tessaro-cli.1.gz" | grep -q '^\.TH TESSARO-CLI "1"' || fail "no manual page header"
zcat "$usr/share/man/man1/tessaro-cli.1.gz" | grep -q 'Exit status' || fail "the manual page lacks the exit status"

# --- The unpacked tessaro-cli on a point file: Hatt sheet origin 37°45', -0°15'
# to the grid through sheet 20, whose table it finds in ../share/tessaro.
printf '\xd3\xf5\xf3\xf4A HATT 37 45 -0 15\r\n\xd3\xf5\xf3\xf4B EGSA 20\r\n0 0 100\r\n1000 -2000 50\r\n' >"$work/points.txt"
export XDG_CONFIG_HOME="$work/config"
(cd "$work" && "$usr/bin/tessaro-cli" convert points.txt -o cli.out --quiet) || fail "the unpacked tessaro-cli failed"
# The same conversion by the build's own program, beside its files in build/bin.
"$bdir/bin/tessaro-cli" convert "$work/points.txt" -o "$work/build.out" --quiet
cmp "$work/cli.out" "$work/build.out" || fail "the unpacked tessaro-cli disagrees with the build's"
grep -q $'^1 452996.010 4178032.260\r$' "$work/cli.out" || fail "the first point is not at its grid place: $(cat "$work/cli.out")"

# The exchange formats through the module of PROJ and GDAL that the package
# puts in /usr/lib/tessaro, found by the unpacked program from its own place:
# the same files as the build's program writes (under the same name: GeoJSON
# names its layer after the file). The module offers one entry point and
# nothing else.
mkdir "$work/by-build"
for format in csv geojson; do
    (cd "$work" && "$usr/bin/tessaro-cli" convert points.txt --format $format -o points.$format --quiet) ||
        fail "the unpacked tessaro-cli could not export $format"
    "$bdir/bin/tessaro-cli" convert "$work/points.txt" --format $format -o "$work/by-build/points.$format" --quiet
    cmp "$work/points.$format" "$work/by-build/points.$format" ||
        fail "the unpacked tessaro-cli's $format differs from the build's"
done
grep -q '^"1",452996.01,' "$work/points.csv" || fail "the first point is not at its grid place in the CSV: $(cat "$work/points.csv")"
exported=$(nm -D --defined-only "$usr/lib/tessaro/tessaro-geo.so" | awk '{ print $3 }')
[ "$exported" = tessaro_geo_services_1 ] || fail "the module exports more than its entry point: $exported"

# The user's own Settings.ini comes before the installation's.
mkdir -p "$XDG_CONFIG_HOME/tessaro"
printf '[\xc1\xd1\xd7\xc5\xc9\xcf \xc1\xd0\xcf\xd4\xc5\xcb.]\r\nExpDec=,\r\nExpNoDec=2\r\n' >"$XDG_CONFIG_HOME/tessaro/Settings.ini"
"$usr/bin/tessaro-cli" convert "$work/points.txt" --quiet | grep -q $'^1 452996,01 4178032,26\r$' ||
    fail "the unpacked tessaro-cli did not take the user's Settings.ini"
rm -r "$XDG_CONFIG_HOME/tessaro"

# --- The unpacked Tessaro under Xvfb: the point file named on its command
# line is opened (its name heads the title); Ctrl+C converts, Ctrl+O exports
# through the file dialog.
cat >"$work/gui.sh" <<'GUI'
set -euo pipefail
usr=$1 work=$2
"$usr/bin/Tessaro" "$work/points.txt" 2>"$work/tessaro.err" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
# xdotool search fails with BadWindow when a window (the splash) goes away
# while it walks the tree: ask again until found.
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
win=$(find_window 60 ' Korvel \(')
sleep 2
xdotool windowfocus --sync "$win"
xdotool key --delay 200 ctrl+c
sleep 1
xdotool key ctrl+o
dialog=$(find_window 30 'Εξαγωγή σε Αρχείο')
sleep 1
xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$work/gui.OUT"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/gui.OUT" ] && break; sleep 0.2; done
import -window root "$work/screen.png" 2>/dev/null || true
kill -0 $pid || { echo "Tessaro ended early" >&2; exit 1; }
GUI
QT_QPA_PLATFORM=xcb timeout 180 xvfb-run -a -s "-screen 0 1280x900x24" bash "$work/gui.sh" "$usr" "$work" ||
    fail "the unpacked Tessaro did not run the job: $(cat "$work/tessaro.err" 2>/dev/null)"
[ -s "$work/gui.OUT" ] || fail "the unpacked Tessaro wrote no result file"
cmp "$work/gui.OUT" "$work/cli.out" || fail "the unpacked Tessaro's result differs from tessaro-cli's"
echo "linux package: $deb checked"
