#!/usr/bin/env bash
# The layer check on small trees of its own: a tree whose includes all point
# down passes, and each kind of include against the order is caught by name.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# A clean tree: each layer includes its own and lower layers.
mkdir -p "$tree"/{platform/sdl,platform/virtual,support,screens,game,online,play,shell,tests}
echo '#include "platform/surface.h"'                            >"$tree/platform/sdl/window.cpp"
echo '#include "platform/virtual/virtual_platform.h"'           >"$tree/platform/virtual/audio.cpp"
printf '#include "support/display.h"\n#include <vector>\n'      >"$tree/screens/menu.cpp"
echo '#include "support/display.h"'                             >"$tree/support/starfield.h"
echo '#include "screens/menu.h"'                                >"$tree/online/exchange.cpp"
printf '#include "online/exchange.h"\n#include "game/arena.h"\n' >"$tree/play/solo_game.cpp"
echo '#include "play/solo_game.h"'                              >"$tree/shell/main_menu.cpp"
echo '#include "shell/main_menu.h"'                             >"$tree/tests/anything.cpp"
"$check" "$tree" >/dev/null || { echo "FAIL: a clean tree was refused"; exit 1; }

expect_refused() {  # file, include, words the report must name
    local file=$1 include=$2 words=$3 out
    cp "$tree/$file" "$tree/$file.keep"
    echo "#include \"$include\"" >>"$tree/$file"
    if out=$("$check" "$tree"); then
        echo "FAIL: $file including $include passed"; exit 1
    fi
    grep -q "$file:.*\"$include\" $words" <<<"$out" || { echo "FAIL: unexpected report: $out"; exit 1; }
    mv "$tree/$file.keep" "$tree/$file"
}
expect_refused support/starfield.h screens/menu.h "from the layer screens, above support"
expect_refused screens/menu.cpp game/arena.h "from the layer game, above screens"
expect_refused online/exchange.cpp play/solo_game.h "from the layer play, above online"
expect_refused play/solo_game.cpp shell/main_menu.h "from the layer shell, above play"
expect_refused platform/sdl/window.cpp platform/virtual/virtual_platform.h "across the platform's implementations"
expect_refused shell/main_menu.cpp tests/anything.h "from tests, which no layer may use"
echo "check_layers_test: passed"
