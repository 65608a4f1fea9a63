#!/usr/bin/env bash
# Builds the game with its resources (build/res) and starts it. Arguments go to the game (see README: settings).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build >/dev/null
cmake --build build -j"${JOBS:-$(nproc 2>/dev/null || echo 4)}" --target zembrio
exec build/src/zembrio "$@"
