#!/usr/bin/env bash
# scripts/package-windows packs what the builds hold into one zip: the two
# programs, the table, its key and record, the default settings, the HEPOS correction
# grids, and a readme with CR LF.
# Exits 77 (skipped) when there is no Windows build of the tools.
set -euo pipefail
source_dir=$1
cd "$source_dir"
[ -f build-win64-converter/bin/tessaro-cli.exe ] || { echo "SKIPPED: no win64-converter build"; exit 77; }
command -v zip >/dev/null || { echo "SKIPPED: zip is not installed"; exit 77; }

zip_file=$(scripts/package-windows --no-build)
[ -f "$zip_file" ] || { echo "FAIL: no zip at $zip_file"; exit 1; }
name=$(basename "$zip_file" .zip)
listing=$(unzip -Z1 "$zip_file" | sort)
expected=$(printf '%s\n' "$name/" "$name/Egsa_Enc.Dat" "$name/Egsa_Enc.Key" "$name/Egsa_Enc.Sum" "$name/README.txt" \
    "$name/Settings.ini" "$name/tessaro-cli.exe" "$name/tessaro-table.exe" \
    "$name/Hepos_East.grd" "$name/Hepos_North.grd" | sort)
[ "$listing" = "$expected" ] || { echo "FAIL: the zip holds"; echo "$listing"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
readme=$(mktemp)
trap 'rm -f "$readme"' EXIT
unzip -p "$zip_file" "$name/README.txt" >"$readme"
[ "$(grep -c $'\r$' "$readme")" = "$(wc -l <"$readme")" ] || fail "README.txt: not every line ends in CR LF"
grep -qF 'tessaro-cli.exe convert' "$readme" || fail "README.txt: no example"
grep -qF 'Μετρήσεις' "$readme" || fail "README.txt: not UTF-8 Greek"
cmp <(unzip -p "$zip_file" "$name/Egsa_Enc.Dat") build/bin/Egsa_Enc.Dat || fail "Egsa_Enc.Dat is not the build's"
cmp <(unzip -p "$zip_file" "$name/Egsa_Enc.Sum") build/bin/Egsa_Enc.Sum || fail "Egsa_Enc.Sum is not the build's"
cmp <(unzip -p "$zip_file" "$name/Settings.ini") data/settings/Settings.ini || fail "Settings.ini is not the default"
for grid in Hepos_East.grd Hepos_North.grd; do
    cmp <(unzip -p "$zip_file" "$name/$grid") "data/hepos/shipped/$grid" || fail "$grid is not the shipped grid"
done
for exe in tessaro-cli.exe tessaro-table.exe; do
    [ "$(unzip -p "$zip_file" "$name/$exe" | head -c 2)" = MZ ] || fail "$exe is not a Windows program"
done
[ "$failures" -eq 0 ] || exit 1
echo "the zip is complete"
