#!/usr/bin/env bash
# Installs what is missing, builds the program alone (no tests, no benchmarks)
# and starts it in the directory it was called from: the program keeps its
# set-up file kvsetup.kv2 there, and its data files and printed PDFs go there
# until the set-up names another data directory. JOBS sets how many compile
# at once (default: every core).
set -euo pipefail
here=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
scripts/deps.sh
scripts/build.sh karvell
cd "$here"
exec "$repo/build/src/karvell" "$@"
