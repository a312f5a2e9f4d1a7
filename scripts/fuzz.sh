#!/usr/bin/env bash
# Long fuzzing runs: every target for SECONDS, then each target's corpus in the tree is
# replaced by a minimised one that keeps all the coverage found so far. Kept inputs are cut
# to 64 KiB, so whole card sets stay out of the tree: the seeds bring them back each run.
# Usage: scripts/fuzz.sh SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
source scripts/fuzz_targets.sh
vadi_install_dependencies
seconds=${1:?usage: scripts/fuzz.sh SECONDS [TARGET...]}
shift
vadi_fuzz_build
targets=("$@")
[ ${#targets[@]} -gt 0 ] || mapfile -t targets < <(vadi_fuzz_targets)
for name in "${targets[@]}"; do
  vadi_fuzz_run "$name" "$seconds"
  minimised=$(mktemp -d)
  kept_len=$(vadi_fuzz_max_len "$name")
  [ "$kept_len" -le 65536 ] || kept_len=65536
  "build-fuzz/tests/fuzz/${name}_fuzz" -merge=1 -max_len="$kept_len" "$minimised" \
    "tests/fuzz/corpus/$name" "build-fuzz/corpus/$name" >/dev/null 2>&1
  rm -rf "tests/fuzz/corpus/$name"
  mv "$minimised" "tests/fuzz/corpus/$name"
  echo "  kept corpus: $(ls "tests/fuzz/corpus/$name" | wc -l) inputs"
done
