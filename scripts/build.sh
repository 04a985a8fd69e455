#!/usr/bin/env bash
# Configures ./build (one build tree, ccache) and builds the targets named on
# the command line, or everything (program, tests, benchmarks) when none is
# named. JOBS sets how many compile at once (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${JOBS:-$(nproc)}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j "$jobs" "${targets[@]}"
