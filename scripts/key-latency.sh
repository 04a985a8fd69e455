#!/usr/bin/env bash
# How soon twenty digits typed fast show in a field (bench/keys/key_latency.cpp)
# on an Xvfb of its own: without a screen reader, then with the stand-in
# (scripts/listen_keys.py) answering at once, in 60 ms, in 150 ms and not at
# all, the digits typed alone and with a tap of Insert among them.
# Usage: scripts/key-latency.sh [rounds, default 10]   (builds build/bench/key_latency)
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=${JOBS:-3} scripts/build.sh key_latency >/dev/null
export KARVELL_KEY_ROUNDS=${1:-10}
scripts/on-xvfb.sh build/bench/key_latency - 2>/dev/null
KARVELL_XVFB_LISTENER=before scripts/on-xvfb.sh build/bench/key_latency - 2>/dev/null
