#!/usr/bin/env bash
# Builds everything and runs every test: the optimised build with its end-to-end tests (with its
# install into a fresh prefix), the Debian package checked by lintian, the unit and window
# tests under AddressSanitizer and UndefinedBehaviorSanitizer, and the fuzz targets. Warnings
# are errors here.
# --quick is the loop while working: the plain build and its unit and window tests only.
# Usage: ./test.sh [--quick]
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "") quick=false ;;
  --quick) quick=true ;;
  *) echo "usage: ./test.sh [--quick]" >&2; exit 2 ;;
esac
source scripts/dependencies.sh
vadi_install_dependencies

jobs=$(nproc)
fuzz_seconds=${VADI_FUZZ_SECONDS:-10}
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
# Each stage says when it starts and the processor time spent so far (user and system, of the
# commands finished), so a slow one shows even on a busy machine.
cpu_seconds() { awk -v tick="$(getconf CLK_TCK)" '{ printf "%d", ($16 + $17) / tick }' /proc/$$/stat; }
stage() { echo "== $1 (${SECONDS}s in, $(cpu_seconds)s processor)"; }

if [ "$quick" = false ]; then
  # The fuzz targets build at the lowest priority from the start, on the cores the stages
  # before theirs leave idle (configuring, linking, the end-to-end tests' waits); their
  # output waits for their stage. The build is a process group of its own, stopped with
  # the script.
  mkdir -p build-fuzz
  set -m
  nice -n 19 bash -c 'source scripts/fuzz_targets.sh && vadi_fuzz_build' >build-fuzz/test-build.log 2>&1 &
  fuzz_build=$!
  set +m
  trap 'kill -- -"$fuzz_build" 2>/dev/null || true' EXIT
fi

stage "build and test"
# Optimised as players get it, without debug information: it costs a third of the compile
# time, and the sanitizer build below keeps it for its reports. The full run builds and runs
# the unit and window tests once, under the sanitizers; this build runs what a player runs:
# the programs end to end, the install and the package, and the checks only it can make.
unit_tests=$quick
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADI_WERROR=ON -DVADI_UNIT_TESTS="$unit_tests" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" >/dev/null
cmake --build build -j "$jobs"
if [ "$quick" = true ]; then
  ctest --test-dir build --output-on-failure -j "$jobs" -LE 'e2e|monkey'
  echo "unit and window tests passed"
  exit 0
fi
ctest --test-dir build --output-on-failure -j "$jobs"

stage "Debian package"
rm -f build/vadi95_*.deb
(cd build && cpack -G DEB >/dev/null)
# Errors fail the build; warnings are shown.
lintian --fail-on error build/vadi95_*.deb

stage "sanitizers"
# Line tables are all the sanitizers' reports need, and compile faster than full debug information.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADI_SANITIZE=ON -DVADI_TEST_HOOKS=ON -DVADI_WERROR=ON \
  -DCMAKE_C_FLAGS_DEBUG="-g1" -DCMAKE_CXX_FLAGS_DEBUG="-g1" >/dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e

stage "fuzzing"
# Nothing else runs now: the fuzz build may have all of the machine.
renice -n 0 -g "$fuzz_build" >/dev/null 2>&1 || true
fuzz_build_status=0
wait "$fuzz_build" || fuzz_build_status=$?
cat build-fuzz/test-build.log
if [ "$fuzz_build_status" != 0 ]; then echo "the fuzz build failed" >&2; exit 1; fi
source scripts/fuzz_targets.sh
# One target per core at a time.
fuzz_failed=0
running=0
for name in $(vadi_fuzz_targets); do
  vadi_fuzz_run "$name" "$fuzz_seconds" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || fuzz_failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || fuzz_failed=1
  running=$((running - 1))
done
if [ "$fuzz_failed" != 0 ]; then echo "a fuzz target failed" >&2; exit 1; fi
echo "all tests passed in ${SECONDS}s, $(cpu_seconds)s processor"
