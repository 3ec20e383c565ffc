#!/usr/bin/env bash
# Checks that every include in the program's layers points down: a file in a
# layer may include headers of its own layer and of the layers before it in
# the order below, and nothing else of the tree. In the platform, the shared
# code includes neither implementation, and the two implementations do not
# include each other. Prints each include against the order and exits 1 when
# there is one.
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

faults=0
report() {
    echo "$1:$2: includes \"$3\" $4"
    faults=$((faults + 1))
}

for layer in "${layers[@]}"; do
    [[ -d $root/$layer ]] || continue
    own=${rank[$layer]}
    # file:line:text of every include with a folder in it
    while IFS= read -r hit; do
        rel=${hit#"$root"/}
        rel=${rel%%:*}
        rest=${hit#*"$rel":}
        line=${rest%%:*}
        [[ $rest =~ \"([^\"]+)\" ]] || continue
        target=${BASH_REMATCH[1]}
        top=${target%%/*}
        other=${rank[$top]:--1}
        if ((other > own)); then
            report "$rel" "$line" "$target" "from the layer $top, above $layer"
        elif ((other < 0)); then
            [[ -n ${outside[$top]:-} ]] && report "$rel" "$line" "$target" "from $top, which no layer may use"
        elif [[ $layer == platform && $top == platform ]]; then
            sub=common
            [[ $rel == platform/*/* ]] && { sub=${rel#platform/}; sub=${sub%%/*}; }
            part=common
            [[ $target == platform/*/* ]] && { part=${target#platform/}; part=${part%%/*}; }
            if [[ $part != common && $part != "$sub" ]]; then
                report "$rel" "$line" "$target" "across the platform's implementations"
            fi
        fi
    done < <(find "$root/$layer" \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z |
             xargs -0 -r grep -Hn -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' || true)
done

if ((faults)); then
    echo "check_layers: $faults include(s) against the order ${layers[*]}"
    exit 1
fi
echo "check_layers: every include points down (${layers[*]})"
