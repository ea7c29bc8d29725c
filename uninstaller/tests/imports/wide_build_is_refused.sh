#!/usr/bin/env bash
# The import check must find what it looks for: the 64-bit build, which
# calls the wide API and is marked for a newer subsystem, has to be refused
# with its wide registry import named.
#
#   wide_build_is_refused.sh CHECK-SCRIPT WIDE-EXE TOOL-PREFIX IMPORT-LIBRARY-FOLDER
set -uo pipefail

output=$(bash "$@")
status=$?
echo "$output"
[ "$status" -eq 77 ] && exit 77
shift
if [ "$status" -ne 1 ]; then echo "FAIL: the check passed the wide build (exit $status)"; exit 1; fi
for expected in "wide import ADVAPI32.dll RegOpenKeyExW, where RegOpenKeyExA exists" \
                "subsystem version" "finding(s)"; do
    grep -qF -- "$expected" <<<"$output" || { echo "FAIL: expected in the output: $expected"; exit 1; }
done
echo "the wide build is refused"
