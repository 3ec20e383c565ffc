#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in its data folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
exec ./vorquill
