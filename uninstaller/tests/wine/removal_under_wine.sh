#!/usr/bin/env bash
# Runs UNINSTAL's removal, as built by the 64-bit Windows build, under Wine
# against a real registry and real files in a throwaway Wine prefix, and
# checks what is gone and what stays.
#
#   removal_under_wine.sh DRIVER.EXE WORK-FOLDER
#
# Exits 77 (skipped) when Wine or the driver is not there.
set -Eeuo pipefail  # -E: the ERR trap below also names a step that fails inside a function

driver=$1
work=$2

. "$(dirname "$0")/../../../cmake/wine_prefix.sh"
# A step that fails says which one, so a failure on a loaded machine can be told
# from a wrong removal.
trap 'echo "step failed (exit $?) at line $LINENO: $BASH_COMMAND"' ERR

find_wine
[ -f "$driver" ] || skip "no 64-bit Windows build of the removal driver at $driver (build the win64 preset)"
start_wine_prefix "$work"

w() { timeout 300 "$wine" "$@"; }

c="$WINEPREFIX/drive_c"
crlf() { sed 's/$/\r/'; }

# --- the installation ------------------------------------------------------
mkdir -p "$c/Quillo/HELP" "$c/windows/system32"
for f in Quillo/QUILLO16.EXE Quillo/QUILLO32.EXE Quillo/LOCKED.DAT Quillo/HELP/QUILLO.HLP \
         Quillo/README.TXT Quillo/TEMPLATE.DOT Quillo/SPELL.DIC Quillo/QUILLO.GID Quillo/OTHER.TXT \
         windows/QUILLO16.DLL windows/QUILLO32.DLL windows/SPELL32.DLL windows/QUILLO.INI \
         windows/QUILLO0.QWK windows/system32/CTL3D.DLL OUTSIDE.TXT; do
    echo "$f" >"$c/$f"
done
chmod a-w "$c/Quillo/LOCKED.DAT"  # read-only: deletion is refused

crlf >"$c/Quillo/SETUP.CFG" <<'CFG'
[Config]
Mode=1
[Quillo 16]
File1=0,Y,Y,D,0,QUILLO16.EXE
File2=0,Y,N,W,0,QUILLO16.DLL
File3=1,N,N,S,0,CTL3D.DLL
File4=1,Y,Y,D,8,README.TXT
File5=not an entry
File6=0,Y,Y,D,0,..\OUTSIDE.TXT
[Quillo 32]
File1=0,Y,Y,D,0,QUILLO32.EXE
File2=0,Y,Y,D,0,LOCKED.DAT
File3=0,Y,Y,D,0,HELP\QUILLO.HLP
File4=0,y,y,d,3,MISSING.DLL
File5=0,Y,Y,w,1,QUILLO32.DLL
File6=0,Y,Y,D,a,TEMPLATE.DOT
[Spelling]
Dict=2,Y,Y,D,0,SPELL.DIC
Lib=2,Y,Y,W,0,SPELL32.DLL
CFG

crlf >"$c/setup.reg" <<'REG'
REGEDIT4

[HKEY_CLASSES_ROOT\Quillo]
@="Quillo Document"
[HKEY_CLASSES_ROOT\Quillo\DefaultIcon]
@="C:\\Quillo\\QUILLO32.EXE,1"
[HKEY_CLASSES_ROOT\Quillo\shell\open\command]
@="C:\\Quillo\\QUILLO32.EXE \"%1\""
[HKEY_CLASSES_ROOT\Quillo\shell\print\command]
@="C:\\Quillo\\QUILLO32.EXE /p \"%1\""
[HKEY_CLASSES_ROOT\.txt]
@="Quillo.txt"
[HKEY_CLASSES_ROOT\.qdoc]
@="Quillo.qdoc"
[HKEY_CLASSES_ROOT\.qdoc\ShellNew]
"NullFile"=""
[HKEY_CLASSES_ROOT\Quillo.txt\shell\open\command]
@="C:\\Quillo\\QUILLO32.EXE \"%1\""
[HKEY_CLASSES_ROOT\Quillo.qdoc]
@="Quillo Document"
[HKEY_CLASSES_ROOT\QuilloVersion]
@="stays"
[HKEY_CURRENT_USER\Software\Morvane\Quillo\Associations]
".txt"="txtfile"
".qdoc"=""
"Version"="3"
[HKEY_CURRENT_USER\Software\Morvane\Quillo\Install]
"Path"="C:\\Quillo"
[HKEY_CURRENT_USER\Software\Morvane\Quillo\Options]
"Tabs"="4"
[HKEY_CURRENT_USER\Software\Morvane\Lidra]
"Path"="C:\\Lidra"
[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillo]
"UninstallString"="C:\\Q64\\UNINSTAL.EXE"
REG
# The 64-bit regedit writes the 64-bit view of HKLM: the Uninstall key above
# is a 64-bit program's of the same name, which stays. The editor's
# installer is a 32-bit program; its keys are in the 32-bit view (App Paths
# is one key shared by both views, the Uninstall list is not).
w regedit /S 'C:\setup.reg'
app_paths='HKLM\Software\Microsoft\Windows\CurrentVersion\App Paths'
uninstall_list='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
w reg add "$app_paths\QUILLO32.EXE" /ve /d 'C:\Quillo\QUILLO32.EXE' /f /reg:32 >/dev/null
w reg add "$app_paths\LIDRA.EXE" /ve /d 'C:\Lidra\LIDRA.EXE' /f /reg:32 >/dev/null
w reg add "$uninstall_list\Quillo" /v UninstallString /d 'C:\Quillo\UNINSTAL.EXE' /f /reg:32 >/dev/null

# Registry checks read the prefix's registry files, which the Wine server
# writes when it exits: quicker than one Wine process per key, and
# independent of Wine's own reg tool.
flush_registry() { timeout 180 "$wineserver" -w; }
flush_registry

# "HKCU\a\b" -> the registry file and the key as written there ("a\\b").
reg_files() {
    case "$1" in
        HKCU\\*) echo "$WINEPREFIX/user.reg" ;;
        HKLM\\*) echo "$WINEPREFIX/system.reg" ;;
        HKCR\\*) echo "$WINEPREFIX/system.reg $WINEPREFIX/user.reg" ;;
    esac
}
reg_name() {
    local rest=${1#*\\}
    case "$1" in HKCR\\*) rest="Software\\Classes\\$rest" ;; esac
    printf '%s' "${rest//\\/\\\\}"
}
# The 32-bit view, asked of Wine's reg tool as a 32-bit program would see it.
in_32bit_view() { w reg query "$1" /reg:32 >/dev/null 2>&1; }
# A key is there when its own header, or that of a key below it, is.
has_key() {
    local name file
    name=$(reg_name "$1")
    for file in $(reg_files "$1"); do
        grep -qiF -e "[$name]" -e "[$name\\\\" "$file" && return 0
    done
    return 1
}
# The value line of a key, as the registry file has it ('@="txtfile"').
reg_value_line() {
    local name file
    name=$(reg_name "$1")
    for file in $(reg_files "$1"); do
        HEADER="[$name]" LINE="$2" awk '
            BEGIN { header = tolower(ENVIRON["HEADER"]) " "; line = ENVIRON["LINE"] }
            index(tolower($0), header) == 1 { inside = 1; next }
            /^\[/ { inside = 0 }
            inside && $0 == line { found = 1 }
            END { exit !found }' "$file" && return 0
    done
    return 1
}
# A folder of the Shell Folders key as a Unix path in the prefix.
shell_folder() {
    local value
    value=$(NAME="\"$1\"=" awk 'BEGIN { v = ENVIRON["NAME"] }
        /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Explorer\\\\Shell Folders\]/ { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && index($0, v) == 1 { print substr($0, length(v) + 2, length($0) - length(v) - 2) }' \
        "$WINEPREFIX/user.reg")
    [ -n "$value" ] || { echo "no shell folder $1"; exit 1; }
    value=${value//\\\\/\/}        # "\\" in the file -> "/"
    printf '%s/%s' "$WINEPREFIX/drive_c" "${value#C:/}"
}
programs=$(shell_folder Programs)
sendto=$(shell_folder SendTo)
mkdir -p "$programs" "$sendto"
echo link >"$programs/QUILLO.LNK"
echo link >"$programs/OTHER.LNK"
echo link >"$sendto/QUILLO.LNK"

# --- checks ------------------------------------------------------------------
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
gone() { for f in "$@"; do [ ! -e "$f" ] || fail "$f should be gone"; done; }
stays() { for f in "$@"; do [ -e "$f" ] || fail "$f should still be there"; done; }
key_gone() { for k in "$@"; do ! has_key "$k" || fail "key $k should be gone"; done; }
key_gone_32() { for k in "$@"; do ! in_32bit_view "$k" || fail "key $k should be gone from the 32-bit view"; done; }
key_stays_32() { for k in "$@"; do in_32bit_view "$k" || fail "key $k should still be in the 32-bit view"; done; }
key_stays() { for k in "$@"; do has_key "$k" || fail "key $k should still be there"; done; }
default_value_is() { reg_value_line "$1" "@=\"$2\"" || fail "default value of $1 should be $2"; }
said() { grep -qF -- "$1" "$work/run.log" || fail "expected in the output: $1"; }
not_said() { ! grep -qF -- "$1" "$work/run.log" || fail "not expected in the output: $1"; }

run() {
    echo "--- uninstal_driver $*"
    w "$driver" "$@" 2>&1 | tr -d '\r' >"$work/run.log" || fail "the driver ended abnormally"
    cat "$work/run.log"
    flush_registry
}

# Pass 1, with -t: cancelled at the file that resists deletion.
run --command-line "-t" --answers cancel
said "keep settings: 1"
said "setup file: C:\\Quillo\\SETUP.CFG"
said "status: Cleaning up the registry"
said "box exclamation-okcancel [uninstal_driver] cancel: Warning: cannot delete file\\nC:\\Quillo\\LOCKED.DAT"
said "box exclamation-ok [uninstal_driver] ok: Quillo uninstall did not complete.\\nClear up the problem and try again."
said "closed: 1"
gone "$c/Quillo/QUILLO16.EXE" "$c/windows/QUILLO16.DLL" "$c/Quillo/QUILLO32.EXE" \
     "$programs/QUILLO.LNK" "$sendto/QUILLO.LNK"
stays "$c/Quillo/LOCKED.DAT" "$c/Quillo/HELP/QUILLO.HLP" "$c/windows/QUILLO32.DLL" "$c/Quillo/SPELL.DIC" \
      "$c/windows/SPELL32.DLL" "$c/Quillo/QUILLO.GID" "$c/windows/QUILLO.INI" "$c/windows/QUILLO0.QWK" \
      "$c/Quillo/SETUP.CFG"
key_gone 'HKCR\Quillo' 'HKCR\.qdoc' 'HKCR\Quillo.txt' 'HKCR\Quillo.qdoc'
key_gone_32 "$app_paths\QUILLO32.EXE" "$uninstall_list\Quillo"
key_stays_32 "$app_paths\LIDRA.EXE"
key_stays 'HKCU\Software\Morvane\Quillo\Options' 'HKCR\QuilloVersion'
key_stays "$uninstall_list\Quillo"
default_value_is 'HKCR\.txt' txtfile

# Pass 2: OK at the file that resists; the removal runs to its end.
run --answers ok
said "keep settings: 0"
said "box exclamation-okcancel [uninstal_driver] ok: Warning: cannot delete file\\nC:\\Quillo\\LOCKED.DAT"
said "status: Deleting:\\nC:\\Quillo\\SETUP.CFG"
said "box information-ok [uninstal_driver] ok: Quillo's files have been removed from your computer.\\n\\nNow use File Manager or Explorer to delete\\nC:\\Quillo\\"
not_said "MISSING.DLL\\n"  # an installed file already gone raises no message
gone "$c/Quillo/HELP/QUILLO.HLP" "$c/windows/QUILLO32.DLL" "$c/Quillo/SPELL.DIC" "$c/windows/SPELL32.DLL" \
     "$c/Quillo/QUILLO.GID" "$c/windows/QUILLO.INI" "$c/windows/QUILLO0.QWK" "$c/Quillo/SETUP.CFG"
stays "$c/Quillo/LOCKED.DAT" "$c/Quillo/README.TXT" "$c/Quillo/TEMPLATE.DOT" "$c/Quillo/OTHER.TXT" \
      "$c/windows/system32/CTL3D.DLL" "$c/OUTSIDE.TXT" "$programs/OTHER.LNK" "$c/Quillo"
key_gone 'HKCU\Software\Morvane\Quillo'
key_stays 'HKCU\Software\Morvane\Lidra' 'HKCR\QuilloVersion' "$app_paths" "$uninstall_list"
key_stays_32 "$app_paths\LIDRA.EXE" "$uninstall_list"
default_value_is 'HKCR\.txt' txtfile

# Pass 3: SETUP.CFG is gone, and with the settings the stored folder; the
# driver's own folder is proposed and nothing is found there.
run --answers ok
said "missing section 'Config'"
said "Quillo uninstall did not complete."

# Pass 4: the platform kinds, as Wine reports them when told to be another
# Windows. Each finds the stored folder in its own settings store: the
# registry for the Windows 95 and NT families, QUILLO.INI in the Windows
# folder for Win32s.
printf '[Install]\r\nPath=C:\\FromIni\r\n' >"$c/windows/QUILLO.INI"
w reg add 'HKCU\Software\Morvane\Quillo\Install' /v Path /d 'C:\FromRegistry' /f >/dev/null
# Wine version, platform kind, version word, folder proposed.
for row in 'win31 1 778 C:\FromIni\' 'win95 2 1024 C:\FromRegistry\' \
           'nt351 3 819 C:\FromRegistry\' 'winxp 3 1281 C:\FromRegistry\'; do
    read -r version kind word folder <<<"$row"
    w reg add 'HKCU\Software\Wine' /v Version /d "$version" /f >/dev/null
    run --answers ok
    said "platform $kind version $word"
    said "folder: $folder"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
