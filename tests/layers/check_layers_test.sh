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

# The other forms that point down or stay in the layer pass too: a header
# beside the file, "./" and "../" that stay in the tree's order, angled
# includes of the tree, and angled or quoted headers that are not the tree's.
mkdir -p "$tree/play/parts"
touch "$tree/play/solo_game.h" "$tree/play/parts/frame.h"
cat >"$tree/play/parts/frame.cpp" <<'EOF2'
#include "frame.h"
#include "./frame.h"
#include "../solo_game.h"
#include "../../game/arena.h"
#  include <online/exchange.h>
#include <SDL.h>
#include "gtest/gtest.h"
EOF2
"$check" "$tree" >/dev/null || { echo "FAIL: a clean tree with every form was refused"; exit 1; }

expect_refused() {  # file, include as written (with its quotes or brackets), words the report must name
    local file=$1 include=$2 words=$3 out name
    name=${include:1:-1}
    cp "$tree/$file" "$tree/$file.keep"
    echo "#include $include" >>"$tree/$file"
    if out=$("$check" "$tree"); then
        echo "FAIL: $file including $include passed"; exit 1
    fi
    grep -qF "$file:" <<<"$out" && grep -qF "\"$name\" $words" <<<"$out" ||
        { echo "FAIL: unexpected report for $include: $out"; exit 1; }
    mv "$tree/$file.keep" "$tree/$file"
}
expect_refused support/starfield.h '"screens/menu.h"' "from the layer screens, above support"
expect_refused screens/menu.cpp '"game/arena.h"' "from the layer game, above screens"
expect_refused online/exchange.cpp '"play/solo_game.h"' "from the layer play, above online"
expect_refused play/solo_game.cpp '"shell/main_menu.h"' "from the layer shell, above play"
expect_refused platform/sdl/window.cpp '"platform/virtual/virtual_platform.h"' "across the platform's implementations"
expect_refused shell/main_menu.cpp '"tests/anything.h"' "from tests, which no layer may use"
# The same faults in the other forms.
expect_refused screens/menu.cpp '<shell/main_menu.h>' "from the layer shell, above screens"
expect_refused screens/menu.cpp '"../shell/main_menu.h"' "from the layer shell, above screens"
expect_refused screens/menu.cpp '"./../game/arena.h"' "from the layer game, above screens"
expect_refused play/parts/frame.cpp '"../../shell/main_menu.h"' "from the layer shell, above play"
expect_refused support/starfield.h '"../support/../online/exchange.h"' "from the layer online, above support"
expect_refused platform/sdl/window.cpp '"../virtual/virtual_platform.h"' "across the platform's implementations"
expect_refused platform/sdl/window.cpp '<platform/virtual/virtual_platform.h>' "across the platform's implementations"
expect_refused shell/main_menu.cpp '"../tests/anything.h"' "from tests, which no layer may use"
expect_refused support/starfield.h '"../../elsewhere/secret.h"' "from outside the tree"
# A file beside the including one wins over the top of the tree, as it does for the compiler.
mkdir -p "$tree/screens/shell"
touch "$tree/screens/shell/main_menu.h"
"$check" "$tree" >/dev/null || { echo "FAIL: a header in a folder of the layer's own was refused"; exit 1; }
echo '#include "shell/main_menu.h"' >>"$tree/screens/menu.cpp"
"$check" "$tree" >/dev/null || { echo "FAIL: screens/shell/main_menu.h, beside the file, was taken for the shell's"; exit 1; }
echo "check_layers_test: passed"
