#!/usr/bin/env bash
# Installs what is missing, builds and starts the program in the directory it
# was called from (the program keeps its set-up file kvsetup.kv2 there).
set -euo pipefail
here=$PWD
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
scripts/deps.sh
scripts/build.sh
cd "$here"
exec "$repo/build/src/karvell" "$@"
