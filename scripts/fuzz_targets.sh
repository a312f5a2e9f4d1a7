# Sourced by test.sh and scripts/fuzz.sh: builds the libFuzzer targets with their seeds and
# runs one target for a given time, growing its corpus.

# The longest input each reader needs: a header with a picture or two, a BMP picture, the
# settings record, a high-score file or playlist, a song or a small sound font; the whole
# sheet needs a long Amiga set.
vadi_fuzz_max_len() {
  case "$1" in
    cardset_header) echo 50000 ;;
    cardset_sheet) echo 1500000 ;;
    pc_paletted | amiga_planar | amiga_ham) echo 24000 ;;
    pc_direct) echo 46000 ;;
    converter) echo 40000 ;;
    settings) echo 300 ;;
    high_score | playlist | game_log | midi_presets) echo 4096 ;;
    sound_font_cut) echo 8192 ;;
    *) echo "no input length for fuzz target $1" >&2; return 1 ;;
  esac
}

vadi_fuzz_build() {
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVADI_FUZZ=ON -DVADI_WERROR=ON >/dev/null
  cmake --build build-fuzz -j "$(nproc)"
  rm -rf build-fuzz/seeds
  build-fuzz/tests/fuzz/fuzz_seeds build-fuzz/seeds
}

vadi_fuzz_targets() {
  for target in build-fuzz/tests/fuzz/*_fuzz; do basename "$target" _fuzz; done
}

# Runs NAME for SECONDS from the kept corpus, the seeds and what earlier runs found; new
# inputs go to build-fuzz/corpus/NAME. Prints one line of figures; fails on a finding.
vadi_fuzz_run() {
  local name=$1 seconds=$2
  local corpus="build-fuzz/corpus/$name" log="build-fuzz/corpus/$name.log"
  mkdir -p "$corpus" "tests/fuzz/corpus/$name"
  local options=(-max_total_time="$seconds" -max_len="$(vadi_fuzz_max_len "$name")" -print_final_stats=1
    -artifact_prefix="build-fuzz/$name-")
  case "$name" in cardset_* | pc_* | amiga_*) options+=(-dict=tests/fuzz/cardset.dict) ;; esac
  "build-fuzz/tests/fuzz/${name}_fuzz" "${options[@]}" "$corpus" "tests/fuzz/corpus/$name" \
    "build-fuzz/seeds/$name" >"$log" 2>&1 || { tail -n 60 "$log"; return 1; }
  local runs rate coverage
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  coverage=$(grep -o 'cov: [0-9]*' "$log" | tail -n 1)
  echo "fuzz $name: $runs inputs in ${seconds}s, $rate a second, $coverage"
}
