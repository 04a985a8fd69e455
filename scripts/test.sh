#!/usr/bin/env bash
# Installs what is missing, builds every test with AddressSanitizer and UBSan
# in ./build-asan and runs the whole suite headless: a heap overrun or
# undefined behaviour in our code stops the test that meets it. The program
# and the benchmarks for measuring are built plain in ./build
# (scripts/build.sh); the benchmarks are built here too, so a change that
# breaks them fails the tests' build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARVELL_SANITIZE_ALL=ON >/dev/null
cmake --build build-asan -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-asan --output-on-failure -j "$jobs" --timeout 600
