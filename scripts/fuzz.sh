#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]
#
# Builds the libFuzzer harnesses in build-fuzz/ with clang, under
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs the named harnesses
# (all five when none is named: fuzz_trk fuzz_dat fuzz_lap fuzz_open
# fuzz_zip) side by side for SECONDS each (default 600). An input that takes more than 1 s, or
# more than 2048 MB, counts as a failure.
#
# Each harness starts from its seeds in fuzz/corpus/<harness>/, the inputs that
# once failed in fuzz/regressions/<harness>/ and seeds written from the sample
# circuits in samples/, and keeps what it finds in build-fuzz/corpus/<harness>/.
# A failing input is saved in build-fuzz/artifacts/<harness>/; the full output
# is in build-fuzz/logs/<harness>.log.
#
# With VIRELAP_STRICT=ON in the environment (as scripts/test.sh runs it),
# compiler warnings are errors.
#
# Prints one line per harness, "PASS <harness>: ..." with its executions and
# corpus size, or "FAIL <harness>: ..."; exits non-zero when any failed.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$root/build-fuzz"
all_harnesses=(fuzz_trk fuzz_dat fuzz_lap fuzz_open fuzz_zip)

seconds="${1:-600}"
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "usage: scripts/fuzz.sh [SECONDS] [HARNESS...]" >&2
    exit 2
fi
shift $(($# > 0 ? 1 : 0))
harnesses=("$@")
((${#harnesses[@]} > 0)) || harnesses=("${all_harnesses[@]}")
for name in "${harnesses[@]}"; do
    if [[ " ${all_harnesses[*]} " != *" $name "* ]]; then
        echo "No harness $name; the harnesses are: ${all_harnesses[*]}" >&2
        exit 2
    fi
done

cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DVIRELAP_FUZZ=ON -DVIRELAP_GUI=OFF -DVIRELAP_TESTS=OFF -DVIRELAP_BENCH=OFF \
    -DVIRELAP_SANITIZE=address,undefined -DVIRELAP_STRICT="${VIRELAP_STRICT:-OFF}" >/dev/null
cmake --build "$tree" -j"$(nproc)" --target "${harnesses[@]}" virelap-fuzz-seeds

# Seeds from the sample circuits, when they have been written.
rm -rf "$tree/seeds"
mapfile -t sample_folders < <(find "$root/samples" -type f \( -iname '*.trk' -o -iname '*.dat' \) \
    -printf '%h\n' 2>/dev/null | sort -u)
if ((${#sample_folders[@]} > 0)); then
    "$tree/bin/virelap-fuzz-seeds" "$tree/seeds" "${sample_folders[@]}"
fi

# The scratch track folders of the harnesses: in memory where possible.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

mkdir -p "$tree/logs"
declare -A pids
for name in "${harnesses[@]}"; do
    corpus="$tree/corpus/$name"
    mkdir -p "$corpus" "$tree/artifacts/$name"
    inputs=("$corpus")
    for extra in "$root/fuzz/corpus/$name" "$root/fuzz/regressions/$name" "$tree/seeds/$name"; do
        [[ -d $extra ]] && inputs+=("$extra")
    done
    "$tree/bin/$name" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$tree/artifacts/$name/" "${inputs[@]}" \
        >"$tree/logs/$name.log" 2>&1 &
    pids[$name]=$!
done

failures=0
for name in "${harnesses[@]}"; do
    log="$tree/logs/$name.log"
    status=0
    wait "${pids[$name]}" || status=$?
    executions="$(sed -n 's/^stat::number_of_executed_units: //p' "$log" | tail -n 1)"
    corpus="$tree/corpus/$name"
    files="$(find "$corpus" -type f | wc -l)"
    kib="$(find "$corpus" -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%d", s / 1024 }')"
    if ((status == 0)); then
        echo "PASS $name: ${executions:-?} executions in ${seconds} s, corpus $files inputs (${kib} KiB)"
    else
        failures=$((failures + 1))
        tail -n 40 "$log"
        echo "FAIL $name: exit status $status after ${executions:-?} executions;" \
            "input in build-fuzz/artifacts/$name/, output in build-fuzz/logs/$name.log"
    fi
done
((failures == 0))
