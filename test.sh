#!/usr/bin/env bash
# Builds everything and runs every test: the plain build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencies.sh
vadi_install_dependencies

jobs=$(nproc)
fuzz_seconds=${VADI_FUZZ_SECONDS:-60}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

echo "== build and test"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizers"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADI_SANITIZE=ON >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e

echo "== fuzzing"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADI_FUZZ=ON >/dev/null
cmake --build build-fuzz -j "$jobs"
for target in build-fuzz/tests/fuzz/*_fuzz; do
  name=$(basename "$target" _fuzz)
  corpus="build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  options=(-max_total_time="$fuzz_seconds" -print_final_stats=1 -artifact_prefix="build-fuzz/$name-")
  [ -f "tests/fuzz/$name.dict" ] && options+=(-dict="tests/fuzz/$name.dict")
  [ -d "tests/fuzz/seeds/$name" ] && corpus_dirs=("$corpus" "tests/fuzz/seeds/$name") || corpus_dirs=("$corpus")
  echo "fuzzing $name for ${fuzz_seconds}s"
  "$target" "${options[@]}" "${corpus_dirs[@]}" >"$corpus.log" 2>&1 || { tail -n 60 "$corpus.log"; exit 1; }
  grep -E '^stat::number_of_executed_units|^Done' "$corpus.log" || true
done
echo "all tests passed"
