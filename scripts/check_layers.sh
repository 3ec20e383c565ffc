#!/usr/bin/env bash
# Checks that every include in the program's layers points down: a file in a
# layer may include headers of its own layer and of the layers before it in
# the order below, and nothing else of the tree. In the platform, the shared
# code includes neither implementation, and the two implementations do not
# include each other. Prints each include against the order and exits 1 when
# there is one.
#
# Every form of include is seen: quoted or angled, with or without "./" and
# "../". A quoted include that begins with "./" or "../", or that names a file
# beside the including one, is taken from the including file's folder; any
# other is taken from the top of the tree, as the compiler's include path
# does. An include that names nothing of the tree (<vector>, <SDL.h>,
# "gtest/gtest.h") is not the check's business; one that climbs out of the
# tree is refused.
#   check_layers.sh [ROOT]   (default: the tree this script lives in)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

# Lowest first.
layers=(platform assets support screens game online play shell)
# Folders of the tree that are not layers (the tools, tests and benchmarks sit
# on top and may include anything; nothing in a layer may include them).
others=(tools tests bench scripts docs)

declare -A rank=()
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
declare -A outside=()
for o in "${others[@]}"; do outside[$o]=1; done

# The included name, with its quote or angle bracket first.
include_form='include[[:space:]]*(["<])([^">]+)[">]'

faults=0
report() {
    echo "$1:$2: includes \"$3\" $4"
    faults=$((faults + 1))
}

# normalised PATH: the path with its "." and ".." taken out, in $normalised;
# a path that climbs above its start keeps a leading "..".
normalise() {
    local part
    local -a parts=()
    local IFS=/
    for part in $1; do
        case $part in
            '' | .) ;;
            ..) if ((${#parts[@]})) && [[ ${parts[-1]} != .. ]]; then unset 'parts[-1]'; else parts+=(..); fi ;;
            *) parts+=("$part") ;;
        esac
    done
    normalised="${parts[*]}"
}

for layer in "${layers[@]}"; do
    [[ -d $root/$layer ]] || continue
    own=${rank[$layer]}
    # file:line:text of every include
    while IFS= read -r hit; do
        rel=${hit#"$root"/}
        rel=${rel%%:*}
        rest=${hit#*"$rel":}
        line=${rest%%:*}
        [[ $rest =~ $include_form ]] || continue
        quote=${BASH_REMATCH[1]}
        target=${BASH_REMATCH[2]}
        folder=${rel%/*}
        if [[ $quote == '"' && ($target == ./* || $target == ../* || -e $root/$folder/$target) ]]; then
            normalise "$folder/$target"
        else
            normalise "$target"
        fi
        resolved=$normalised
        top=${resolved%%/*}
        if [[ $top == .. ]]; then
            report "$rel" "$line" "$target" "from outside the tree"
            continue
        fi
        [[ $resolved == */* ]] || continue  # a header at the top of the tree, or a system header
        other=${rank[$top]:--1}
        if ((other > own)); then
            report "$rel" "$line" "$target" "from the layer $top, above $layer"
        elif ((other < 0)); then
            [[ -n ${outside[$top]:-} ]] && report "$rel" "$line" "$target" "from $top, which no layer may use"
        elif [[ $layer == platform && $top == platform ]]; then
            sub=common
            [[ $rel == platform/*/* ]] && { sub=${rel#platform/}; sub=${sub%%/*}; }
            part=common
            [[ $resolved == platform/*/* ]] && { part=${resolved#platform/}; part=${part%%/*}; }
            if [[ $part != common && $part != "$sub" ]]; then
                report "$rel" "$line" "$target" "across the platform's implementations"
            fi
        fi
    done < <(find "$root/$layer" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
             xargs -0 -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include' || true)
done

if ((faults)); then
    echo "check_layers: $faults include(s) against the order ${layers[*]}"
    exit 1
fi
echo "check_layers: every include points down (${layers[*]})"
