#!/usr/bin/env bash
# Reads the export and import tables of the cross-built ZEMB32.DLL and checks
# what its callers rely on: six stdcall exports under plain names at fixed
# ordinals, no import of the universal thunk (it is looked up at load time),
# no DLL beyond KERNEL32 and USER32, and the description in the version
# resource. Exits 77 (skipped) when the DLL or the i686 binutils are missing.
set -uo pipefail

dll=${1:?usage: check_zemb32_exports.sh ZEMB32.DLL [objdump]}
objdump=${2:-i686-w64-mingw32-objdump}

if [ ! -f "$dll" ]; then
  echo "skipped: $dll not built (configure and build the win32 preset)"
  exit 77
fi
if ! command -v "$objdump" >/dev/null 2>&1; then
  echo "skipped: $objdump not found"
  exit 77
fi
strings_tool=${objdump%objdump}strings

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

headers=$("$objdump" -p "$dll") || { echo "FAIL: $objdump cannot read $dll"; exit 1; }

grep -q 'file format pei-i386' <<<"$headers" || fail "not a 32-bit x86 PE image"

# name<TAB>ordinal for every named export. objdump prints the unbiased index,
# newer versions the biased ordinal as +base[n] as well.
exports=$(awk '
  /^Ordinal Base/ { base = $3 }
  /^\[Ordinal\/Name Pointer\] Table/ { in_table = 1; next }
  in_table && NF == 0 { in_table = 0 }
  in_table {
    line = $0
    if (match(line, /\+base\[ *[0-9]+\]/)) {
      ordinal = substr(line, RSTART, RLENGTH); gsub(/[^0-9]/, "", ordinal)
    } else {
      match(line, /\[ *[0-9]+\]/)
      ordinal = substr(line, RSTART, RLENGTH); gsub(/[^0-9]/, "", ordinal)
      ordinal += base
    }
    printf "%s\t%d\n", $NF, ordinal
  }' <<<"$headers" | sort -t$'\t' -k2,2n)

expected=$(printf '%s\n' \
  $'IsCallable\t1' \
  $'GetFreeSpace16\t2' \
  $'GetFreeResources16\t3' \
  $'NotifyRegister16\t4' \
  $'NotifyUnRegister16\t5' \
  $'TaskFindHandle16\t6')

if [ "$exports" != "$expected" ]; then
  fail "exports differ from the fixed table"
  echo "expected:"; echo "$expected"
  echo "found:"; echo "$exports"
fi
if grep -q '[@]' <<<"$exports" || grep -q '^_' <<<"$exports"; then
  fail "decorated export names"
fi

grep -Eq '^Name[[:space:]]+[0-9a-f]+ ZEMB32\.DLL$' <<<"$headers" \
  || fail "export directory does not name ZEMB32.DLL"

# Imported DLLs, and whether the universal thunk is among the imports.
imports=$(awk '/^[[:space:]]*DLL Name:/ { print toupper($3) }' <<<"$headers" | sort -u)
if [ "$imports" != $'KERNEL32.DLL\nUSER32.DLL' ]; then
  fail "imports other DLLs than KERNEL32 and USER32: $(tr '\n' ' ' <<<"$imports")"
fi
import_names=$(awk '/^The Import Tables/ { in_imports = 1 } /^The Export Tables/ { in_imports = 0 }
  in_imports && /^[[:space:]]+[0-9a-f]+[[:space:]]+[0-9]+[[:space:]]/ { print $3 }' <<<"$headers")
if grep -Eq '^UT(Un)?Register$' <<<"$import_names"; then
  fail "UTRegister/UTUnRegister imported: the DLL would not load where they are missing"
fi
grep -qx 'GetProcAddress' <<<"$import_names" || fail "GetProcAddress not imported"

if command -v "$strings_tool" >/dev/null 2>&1; then
  "$strings_tool" -el "$dll" | grep -qx '32-bit Universal Thunk Interface' \
    || fail "description text missing from the version resource"
else
  echo "note: $strings_tool not found, description not checked"
fi

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "ZEMB32.DLL: $(wc -l <<<"$exports") exports at ordinals 1-6, imports $(tr '\n' ' ' <<<"$imports")"
