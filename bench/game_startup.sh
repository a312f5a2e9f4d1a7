#!/usr/bin/env bash
# Start-up of vadi95 to its mapped window, its peak memory and CPU, side by side with
# AisleRiot and KPatience, through the workplace's peers.sh (default: ../shared/bench/).
# Run ./run.sh once first so that data/ holds the game and its files.
# Usage: bench/game_startup.sh [peers.sh options ...]
set -euo pipefail
cd "$(dirname "$0")/.."
peers=${VADI_PEERS:-../shared/bench/peers.sh}
[ -x "$peers" ] || [ -f "$peers" ] || { echo "peers.sh not found at $peers (set VADI_PEERS)" >&2; exit 2; }
[ -x data/vadi95 ] || { echo "data/vadi95 is missing: run ./run.sh once" >&2; exit 2; }
exec bash "$peers" -a "vadi95@$(pwd)/data=./vadi95" "$@"
