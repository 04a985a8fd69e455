#!/usr/bin/env bash
# Builds the two probes of the calculation layer in the build tree: the one
# with only Qt Core and kit's Core part must build, the one that includes a
# Widgets header must not.
set -u
build=$1
cmake --build "$build" --target layering_probe_core >/dev/null 2>&1 || { echo "core probe did not build"; exit 1; }
if cmake --build "$build" --target layering_probe_widgets >/dev/null 2>&1; then
  echo "a calculation that includes <QWidget> compiled"; exit 1
fi
echo "calculation layer holds"
