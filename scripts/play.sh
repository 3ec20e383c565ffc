#!/usr/bin/env bash
# Installs what is missing, builds the game, and starts it in its data folder.
# With nothing changed both steps are quick no-ops.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/deps.sh"
"$root/scripts/build.sh" --game
cd "$root/build"
exec ./vorquill
