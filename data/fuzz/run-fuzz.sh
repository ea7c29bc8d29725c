#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time.
#   run-fuzz.sh BUILD_DIR SECONDS
# Exits 77 (skipped) when clang is not installed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
seconds="${2:-5}"
if ! command -v clang++ >/dev/null; then
  echo "clang++ not installed: fuzzing skipped"
  exit 77
fi
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null
for target in fuzz_table_line fuzz_base64; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -n "$here/corpus/${target#fuzz_}/"* "$corpus/" 2>/dev/null || true
  if ! "$build/$target" -max_total_time="$seconds" -max_len=512 -rss_limit_mb=1024 \
      -artifact_prefix="$build/" "$corpus" >"$build/$target.log" 2>&1; then
    tail -n 60 "$build/$target.log"
    echo "$target: failed; the input that failed is in $build"
    exit 1
  fi
  grep -E '^Done [0-9]+ runs' "$build/$target.log" | sed "s/^/$target: /"
done
