#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UBSan in ./build-asan and runs
# the whole suite headless: a heap overrun or undefined behaviour in our code
# stops the test that meets it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKARVELL_SANITIZE_ALL=ON -DKARVELL_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
