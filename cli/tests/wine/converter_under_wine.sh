#!/usr/bin/env bash
# Runs tessaro-cli.exe of the Windows build under Wine on the same point files
# as the Linux tessaro-cli and checks that both write the same bytes: in a
# folder with a Greek name and a blank, from Windows-1253 files with CR LF,
# with Settings.ini, Egsa_Enc.Dat and Egsa_Enc.Key beside each program.
#
#   converter_under_wine.sh LINUX-BIN WINDOWS-BIN PLAIN-TABLE WORK-FOLDER
#
# LINUX-BIN holds tessaro-cli, Egsa_Enc.Dat, Egsa_Enc.Key and the default
# Settings.ini; WINDOWS-BIN tessaro-cli.exe and tessaro-table.exe.
# PLAIN-TABLE is the plain table Egsa_Enc.Dat was made from.
# Exits 77 (skipped) when Wine or the .exe files are not there.
set -euo pipefail

tables=$1
linux_cli=$tables/tessaro-cli
windows_bin=$2
windows_cli=$windows_bin/tessaro-cli.exe
plain_table=$3
work=$4

. "$(dirname "$0")/../../../cmake/wine_prefix.sh"
find_wine
for f in "$windows_cli" "$windows_bin/tessaro-table.exe"; do
    [ -f "$f" ] || skip "no $f (build the win64-converter preset)"
done

# Greek arguments reach Wine as UTF-8.
export LC_ALL=C.UTF-8
start_wine_prefix "$work"

c="$WINEPREFIX/drive_c"
# The program folders, laid out as installed.
install_to() {
    mkdir -p "$2"
    cp "$1" "$2/"
    cp "$tables/Egsa_Enc.Dat" "$tables/Egsa_Enc.Key" "$tables/Egsa_Enc.Sum" "$tables/Settings.ini" "$2/"
}
# A Greek folder with a blank: the program's folder comes back from the
# system as UTF-16, and the files beside it are opened by that name.
win_prog="$c/Προγράμματα/Tessaro Μετατροπές"
lin_prog="$work/Προγράμματα Linux"
install_to "$windows_cli" "$win_prog"
install_to "$linux_cli" "$lin_prog"
cp "$windows_bin/tessaro-table.exe" "$win_prog/"
win_folder='C:\Προγράμματα\Tessaro Μετατροπές'
win_exe="$win_folder\tessaro-cli.exe"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# tessaro-table.exe enciphers the plain table into the very bytes of the
# Linux build's table file, and reads it back with the key beside it.
cp "$plain_table" "$win_prog/φύλλα.txt"
timeout 300 "$wine" "$win_folder\tessaro-table.exe" encode "$win_folder\φύλλα.txt" "$win_folder\Πίνακας.Dat" \
    --key "$win_folder\Egsa_Enc.Key" || fail "tessaro-table.exe encode failed"
cmp "$win_prog/Πίνακας.Dat" "$tables/Egsa_Enc.Dat" || fail "tessaro-table.exe enciphers the table differently"
timeout 300 "$wine" "$win_folder\tessaro-table.exe" check "$win_folder\Egsa_Enc.Dat" | tr -d '\r' >"$work/check.out" \
    || fail "tessaro-table.exe check failed"
grep -qF ': 390 rows, every line reads with the key in' "$work/check.out" || { cat "$work/check.out"; fail "tessaro-table.exe check: not every row read"; }

# The user's files: a folder with a Greek name and a blank, on both sides the
# same; Windows sees it as C:\Μετρήσεις 2024.
folder_name='Μετρήσεις 2024'
data="$c/$folder_name"
win_data="C:\\$folder_name"
mkdir -p "$data"

# UTF-8 text here, Windows-1253 with CR LF on disk.
cp1253() { iconv -f utf-8 -t cp1253 | sed 's/$/\r/'; }

cp1253 >"$data/πέντε γραμμές.txt" <<'TXT'
$ two points in Athens and Thessaloniki
ΣυστA UTM 0
ΣυστB HATT 38 00 -0 00
200822.347 440582.344 107.25
134714.866 737078.762 15.4
TXT
cp1253 >"$data/lidra σημεία.txt" <<'TXT'
P12~312456.78~4234567.89~120.5
P13~312500,10~4234600,20
Κ-7~312611.5~4234701.25~98.125~σχόλιο
TXT
cp1253 >"$data/με ονόματα.txt" <<'TXT'
$ points with names
ΣυστA UTM 3
ΣυστB BESSEL
Κορυφή_1 312456.78 4234567.89 120.5
Σ2 312500,10 4234600,20
abc 1
Γ.3 312611.5 4234701.25 98.125
TXT
cp1253 >"$data/ΕΓΣΑ.txt" <<'TXT'
ΣυστA HATT 37 45 -0 15
ΣυστB ΕΓΣΑ Αθήναι-Πειραιεύς
0 0
1250.125 -3300.5 12
-8000 6000,75
TXT

# Enough points for the batch converter to split them among threads.
{
    echo 'ΣυστA UTM 3'
    echo 'ΣυστB HATT 38 15 -0 30'
    awk 'BEGIN { for (i = 0; i < 40000; i++) printf "%.3f %.3f %.2f\n", 300000 + i * 7.123, 4200000 + i * 3.217, i % 500 / 3 }'
} | cp1253 >"$data/πολλά σημεία.txt"

# The settings beside both programs for the file with names: names on,
# heights out, ';' between fields and ',' as decimal mark.
names_settings() {
    cp1253 >"$1/Settings.ini" <<'INI'
[ΑΡΧΕΙΟ ΔΕΔ.]
ImpSep= 
Rem=$
SystA=ΣυστA
SystB=ΣυστB
ImpNames=1
[ΑΡΧΕΙΟ ΑΠΟΤΕΛ.]
ExpSep=;
ExpDec=,
ExpThous=.
ExpNoDec=4
OutZ=1
INI
}

# run NAME INPUT [OPTIONS...]: both programs convert INPUT into "NAME.linux" and
# "NAME.windows" in the Greek folder; their exit status and result bytes must
# agree, and what they say on standard error too (line ends aside).
run() {
    local name=$1 input=$2
    shift 2
    local lin_status=0 win_status=0
    "$lin_prog/tessaro-cli" convert "$data/$input" -o "$data/$name.linux" "$@" \
        >"$work/$name.linux.out" 2>"$work/$name.linux.err" || lin_status=$?
    timeout 300 "$wine" "$win_exe" convert "$win_data\\$input" -o "$win_data\\$name.windows" "$@" \
        >"$work/$name.windows.out" 2>"$work/$name.windows.err" || win_status=$?
    echo "--- $name: exit $lin_status (Linux), $win_status (Windows)"
    cat "$work/$name.windows.err"
    [ "$lin_status" = "$win_status" ] || fail "$name: exit status $lin_status on Linux, $win_status on Windows"
    [ -f "$data/$name.linux" ] || fail "$name: the Linux program wrote no result"
    [ -f "$data/$name.windows" ] || fail "$name: the Windows program wrote no result under its Greek name"
    if [ -f "$data/$name.linux" ] && [ -f "$data/$name.windows" ]; then
        cmp "$data/$name.linux" "$data/$name.windows" || fail "$name: the result files differ"
    fi
    diff <(tr -d '\r' <"$work/$name.linux.err") <(tr -d '\r' <"$work/$name.windows.err") \
        || fail "$name: the messages differ"
    return 0
}
# Asserts on the result file as read back in UTF-8.
result_has() {
    iconv -f cp1253 -t utf-8 "$data/$1.windows" | tr -d '\r' | grep -qF -- "$2" || fail "$1: no line \"$2\" in the result"
}

run five "πέντε γραμμές.txt"
result_has five "1 822.429 -3163.012"
result_has five "2 -65313.605 293352.830"
# A result file that is there already is replaced.
cp "$data/lidra σημεία.txt" "$data/five-again.linux"
cp "$data/lidra σημεία.txt" "$data/five-again.windows"
run five-again "πέντε γραμμές.txt"
cmp "$data/five.windows" "$data/five-again.windows" || fail "the older result file was not replaced"

run lidra "lidra σημεία.txt" --lidra --from UTM 3 --to HATT 38 15 -0 30

# The EGSA sheet, from the file and from a Greek area name on the command line.
run egsa "ΕΓΣΑ.txt"
result_has egsa "1 452996.010 4178032.260"
run egsa-argument "ΕΓΣΑ.txt" --to ΕΓΣΑ Αθήναι-Πειραιεύς

run many "πολλά σημεία.txt" --threads 2

# The settings beside each program: names, heights and the result layout.
names_settings "$win_prog"
names_settings "$lin_prog"
run names "με ονόματα.txt"
result_has names "Κορυφή_1;"
cp "$tables/Settings.ini" "$win_prog/"
cp "$tables/Settings.ini" "$lin_prog/"

# --settings naming a Settings.ini in the Greek folder.
names_settings "$data"
run names-settings "με ονόματα.txt" --settings "$data/Settings.ini"
cmp "$data/names.windows" "$data/names-settings.windows" || fail "--settings: not the result of the same settings beside the program"

# Standard output carries the result's bytes unchanged (no added CR).
printf '200822.347 440582.344\r\n134714.866 737078.762\r\n' >"$work/stdin.txt"
"$lin_prog/tessaro-cli" convert --from UTM 0 --to BESSEL <"$work/stdin.txt" >"$work/stdin.linux" || fail "stdin: the Linux program failed"
timeout 300 "$wine" "$win_exe" convert --from UTM 0 --to BESSEL <"$work/stdin.txt" >"$work/stdin.windows" \
    || fail "stdin: the Windows program failed"
cmp "$work/stdin.linux" "$work/stdin.windows" || fail "stdin: standard output differs"

# Without the table's record beside it the table still loads, but both
# programs say that it cannot be checked (each naming its own record file).
rm "$win_prog/Egsa_Enc.Sum" "$lin_prog/Egsa_Enc.Sum"
for side in linux windows; do
    status=0
    if [ $side = linux ]; then
        "$lin_prog/tessaro-cli" convert "$data/ΕΓΣΑ.txt" -o "$data/norecord.linux" >/dev/null 2>"$work/norecord.$side.err" \
            || status=$?
    else
        timeout 300 "$wine" "$win_exe" convert "$win_data\\ΕΓΣΑ.txt" -o "$win_data\\norecord.windows" \
            >/dev/null 2>"$work/norecord.$side.err" || status=$?
    fi
    [ "$status" = 0 ] || fail "without the record ($side): exit $status, expected 0"
    grep -qF 'there is no record' "$work/norecord.$side.err" && grep -qF 'Egsa_Enc.Sum' "$work/norecord.$side.err" \
        || { cat "$work/norecord.$side.err"; fail "without the record ($side): the missing record is not said"; }
done
cmp "$data/norecord.linux" "$data/norecord.windows" || fail "without the record: the result files differ"
cp "$tables/Egsa_Enc.Sum" "$win_prog/"
cp "$tables/Egsa_Enc.Sum" "$lin_prog/"

# Without the key file beside the program there is no table for EGSA.
rm "$win_prog/Egsa_Enc.Key"
status=0
timeout 300 "$wine" "$win_exe" convert "$win_data\\ΕΓΣΑ.txt" -o "$win_data\\nokey.windows" \
    >/dev/null 2>"$work/nokey.err" || status=$?
[ "$status" = 1 ] || fail "without the key file: exit $status, expected 1"
grep -qF 'Egsa_Enc.Key' "$work/nokey.err" || { cat "$work/nokey.err"; fail "without the key file: the key file is not named"; }

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
