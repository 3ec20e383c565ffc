#!/usr/bin/env bash
# Installs what is missing, builds everything (the fuzz targets too), and runs
# every test through CTest. With nothing changed the first two steps are quick
# no-ops. Arguments go to CTest: test.sh -L unit runs only the quick loop.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" "$@"
