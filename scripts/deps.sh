#!/usr/bin/env bash
# Installs the Debian packages the game, its tests and its benchmarks need,
# but only those that are missing. Once they are all there it leaves a stamp
# in build/; while the stamp is newer than this script and the key programs,
# libraries and the soundfont are still in place, it looks no further.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
stamp="$root/build/.packages-installed"
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  libpng-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool sox libx11-dev
  clang libclang-rt-14-dev
)

# all_there: the stamp is current and a quick look finds what the build and the tests use
all_there() {
  [[ -f $stamp && $stamp -nt ${BASH_SOURCE[0]} ]] || return 1
  local program
  for program in g++ cmake ninja pkg-config clang++ Xvfb xdotool sox; do
    command -v "$program" >/dev/null || return 1
  done
  [[ -e /usr/share/sounds/sf2/TimGM6mb.sf2 ]] || return 1
  pkg-config --exists sdl2 SDL2_mixer fluidsynth libpng gtest benchmark x11
}
all_there && exit 0

# One query for all of them: each installed package prints its name.
installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
  awk '$1 == "installed" { print $2 }') || true
missing=()
for p in "${packages[@]}"; do
  grep -qx -- "$p" <<<"$installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
mkdir -p "$root/build"
touch "$stamp"
