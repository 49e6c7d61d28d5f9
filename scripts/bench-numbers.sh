#!/usr/bin/env bash
# The number texts' benchmark (virelap_number_text_bench) of this tree side by
# side with that of another commit, in one run: both programs are built, this
# tree's in build/ and the other's from its files in build-numbers-COMMIT/,
# then run in turn, ROUNDS times each, so that both meet the same load; prints
# a Markdown table of the medians in µs per 4096 values.
#
#   scripts/bench-numbers.sh COMMIT [ROUNDS]     (default 5)
#
# Nothing here is part of scripts/test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
commit="$(git -C "$root" rev-parse --short "${1:?usage: scripts/bench-numbers.sh COMMIT [ROUNDS]}")"
rounds="${2:-5}"
tree="$root/build"
other="$root/build-numbers-$commit"
jobs="${VIRELAP_JOBS:-$(nproc)}"

"$root/scripts/install-deps.sh"
rm -rf "$other/src"
mkdir -p "$other/src"
git -C "$root" archive "$commit" | tar -x -C "$other/src"
for pair in "$root:$tree" "$other/src:$other/build"; do
    cmake -S "${pair%%:*}" -B "${pair#*:}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRELAP_BENCH=ON \
        >/dev/null
    cmake --build "${pair#*:}" -j"$jobs" --target virelap_number_text_bench >/dev/null
done

results="$(mktemp -d)"
trap 'rm -rf "$results"' EXIT
for ((round = 0; round < rounds; ++round)); do
    for side in before now; do
        bench="$tree/bin/virelap_number_text_bench"
        [[ $side == before ]] && bench="$other/build/bin/virelap_number_text_bench"
        "$bench" --summary_out="$results/$side.$round.tsv" >/dev/null
        sed "s/^/$side\t/" "$results/$side.$round.tsv" >>"$results/all.tsv"
    done
done

awk -F'\t' -v commit="$commit" -v rounds="$rounds" '
{
    key = $2
    if (!(key in seen)) { seen[key] = 1; order[++count] = key }
    times[$1, key, ++n[$1, key]] = $3
}
function median(side, key,   i, j, m, v, t) {
    m = n[side, key]
    for (i = 1; i <= m; ++i) v[i] = times[side, key, i]
    for (i = 2; i <= m; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return m % 2 ? v[(m + 1) / 2] : (v[m / 2] + v[m / 2 + 1]) / 2
}
END {
    printf "Medians of %d rounds, µs per 4096 values.\n\n", rounds
    printf "| benchmark | %s | this tree | this tree / %s |\n|---|---|---|---|\n", commit, commit
    for (i = 1; i <= count; ++i) {
        key = order[i]
        if (n["before", key] == 0 || n["now", key] == 0) continue
        b = median("before", key) * 1e6
        a = median("now", key) * 1e6
        printf "| %s | %.1f | %.1f | %.2f x |\n", key, b, a, a / b
    }
}' "$results/all.tsv"
