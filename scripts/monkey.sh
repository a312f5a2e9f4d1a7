#!/usr/bin/env bash
# The long monkey run: builds the game with the sanitizers and its state dump, then sends it
# EVENTS random real events (20,000 unless told otherwise) from SEED (the time unless told).
# Usage: scripts/monkey.sh [EVENTS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencies.sh
vadi_install_dependencies
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVADI_SANITIZE=ON -DVADI_TEST_HOOKS=ON >/dev/null
cmake --build build-sanitize -j "$(nproc)" --target vadi95 game_data
exec tests/e2e/monkey.sh build-sanitize "${1:-20000}" "${2:-$(date +%s)}"
