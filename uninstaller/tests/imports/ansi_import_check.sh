#!/usr/bin/env bash
# Checks that an UNINSTAL.EXE can be loaded by every 32-bit Windows: marked
# for subsystem version 3.10, importing no wide (...W) function of which an
# ANSI (...A) form exists, and importing only from DLLs that are there
# before Windows 4.0 (the shell's folder picker is looked up at run time).
#
#   ansi_import_check.sh EXE TOOL-PREFIX IMPORT-LIBRARY-FOLDER
#   e.g. ansi_import_check.sh build-win32/bin/UNINSTAL.EXE i686-w64-mingw32- /usr/i686-w64-mingw32/lib
#
# Whether an ANSI form exists is read from the import library of the DLL.
# Prints every finding; exits 1 when there is one, 77 (skipped) when the
# executable or the tools are not there.
set -euo pipefail

exe=$1
tools=$2
libs=$3

skip() { echo "SKIPPED: $*"; exit 77; }
[ -f "$exe" ] || skip "no $exe (build the Windows cross build)"
command -v "${tools}objdump" >/dev/null || skip "no ${tools}objdump"
command -v "${tools}nm" >/dev/null || skip "no ${tools}nm"

headers=$("${tools}objdump" -p "$exe")
findings=0
finding() { echo "$*"; findings=$((findings + 1)); }

major=$(awk '$1 == "MajorSubsystemVersion" { print $2 }' <<<"$headers")
minor=$(awk '$1 == "MinorSubsystemVersion" { print $2 }' <<<"$headers")
[ "$major.$minor" = "3.10" ] || finding "subsystem version $major.$minor, not 3.10"

# "DLL function" for every imported function, from the import tables.
imports=$(awk '
    /^The Import Tables/ { inside = 1; next }
    /^(The Export Tables|The Function Table|PE File Base Relocations)/ { inside = 0 }
    inside && /DLL Name:/ { dll = $3; next }
    inside && dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[A-Za-z_]/ { print dll, $3 }' <<<"$headers")
[ -n "$imports" ] || finding "no imports found in $exe"

declare -A exported
ansi_form_exists() {  # DLL NAME-WITHOUT-W
    local dll=${1,,}
    dll=${dll%.dll}
    if [ -z "${exported[$dll]+set}" ]; then
        exported[$dll]=$("${tools}nm" -g "$libs/lib$dll.a" 2>/dev/null | awk '{ print $NF }' | grep '^__imp_' || true)
    fi
    grep -Eq "^__imp__?${2}A(@[0-9]+)?\$" <<<"${exported[$dll]}"
}

while read -r dll name; do
    case "${dll^^}" in
        KERNEL32.DLL | USER32.DLL | GDI32.DLL | ADVAPI32.DLL | MSVCRT.DLL) ;;
        *) finding "import from $dll ($name), which Windows before 4.0 may lack" ;;
    esac
    if [[ $name == *W ]] && ansi_form_exists "$dll" "${name%W}"; then
        finding "wide import $dll $name, where ${name%W}A exists"
    fi
done <<<"$imports"

if [ "$findings" -ne 0 ]; then
    echo "$findings finding(s) in $exe"
    exit 1
fi
echo "$(wc -l <<<"$imports") imports, all ANSI or without an ANSI form; subsystem version 3.10"
