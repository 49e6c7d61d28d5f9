#!/usr/bin/env bash
# Builds everything, with warnings as errors, and runs every test: the full
# tree in build/ (viewer window tests included, under Xvfb; benchmarks built,
# not run), then the core tests once more in build-asan/ under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the desktop files,
# manual pages and Debian package (scripts/check-package.sh), then the
# browser page: the WebAssembly build (scripts/web.sh), the number texts' table
# and its virelap-dump held to the native one under Node.js and the page in
# headless Chromium and in Firefox; then short fuzz runs. Ends with one line "N passed, N failed" over all tests and
# checks run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"
passed=0
failed=0

"$root/scripts/install-deps.sh"

# What is being built; a build that breaks counts as one failure.
building=""

# shellcheck disable=SC2317  # called by the EXIT trap
summary() {
    local status=$?
    if ((status != 0)) && [[ -n $building ]]; then
        echo "The build in $building failed."
        failed=$((failed + 1))
    fi
    echo "$passed passed, $failed failed"
}
trap summary EXIT

# Runs ctest in one tree and adds its counts to the totals; a failing test
# does not stop the script, so the sanitizer tree still runs.
run_ctest() {
    local tree="$1" log status
    log="$(mktemp)"
    status=0
    ctest --test-dir "$tree" --output-on-failure -j"$jobs" 2>&1 | tee "$log" || status=$?
    # "100% tests passed, 0 tests failed out of 42"
    local line
    line="$(grep -E '[0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)"
    rm -f "$log"
    if [[ -n $line ]]; then
        local bad total
        bad="$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/' <<<"$line")"
        total="$(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\2/' <<<"$line")"
        passed=$((passed + total - bad))
        failed=$((failed + bad))
    elif ((status != 0)); then
        failed=$((failed + 1))
    fi
    ((status == 0))
}

# Runs a script that prints one line "PASS name" or "FAIL name: ..." per
# check and adds them to the totals; when it fails before any check, that
# counts as one failure.
run_checks() {
    local what="$1" log status=0 good bad
    shift
    log="$(mktemp)"
    "$@" 2>&1 | tee "$log" || status=$?
    good="$(grep -c '^PASS ' "$log" || true)"
    bad="$(grep -c '^FAIL ' "$log" || true)"
    rm -f "$log"
    passed=$((passed + good))
    failed=$((failed + bad))
    if ((status != 0 && good + bad == 0)); then
        echo "$what failed."
        failed=$((failed + 1))
    fi
    ((status == 0))
}

result=0

building=build/
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRELAP_STRICT=ON \
    -DVIRELAP_BENCH=ON
cmake --build "$root/build" -j"$jobs"
building=""
run_ctest "$root/build" || result=1

building=build-asan/
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug \
    -DVIRELAP_SANITIZE=address,undefined -DVIRELAP_GUI=OFF -DVIRELAP_BENCH=OFF -DVIRELAP_STRICT=ON
cmake --build "$root/build-asan" -j"$jobs"
building=""
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_ctest "$root/build-asan" || result=1

# The desktop files, the manual pages and the Debian package, from build/.
run_checks "scripts/check-package.sh" "$root/scripts/check-package.sh" || result=1

# The browser page: the WebAssembly build in build-web/ (only what changed),
# the table of the number texts as WebAssembly under Node.js, virelap-dump
# as WebAssembly against the native one, and the page in
# headless Chromium and in Firefox against the site served on 127.0.0.1: its
# tests, its drawings without WebGL 2, and the page as an offline app.
building=build-web/
"$root/scripts/web.sh"
building=""
run_checks "The WebAssembly number formats test" node --no-experimental-fetch \
    "$root/build-web/bin/virelap_number_formats.js" || result=1
run_checks "The WebAssembly virelap-dump test" node "$root/web/tests/dump_identity.mjs" \
    "$root/build/bin/virelap-dump" "$root/build-web/bin/virelap-dump" \
    "$root/build/bin/virelap-make-sample" "$root/build-web/dump-identity" || result=1
run_checks "The page test in Chromium" node "$root/web/tests/page.mjs" "$root/build/bin/virelap-dump" \
    chromium || result=1
# Firefox draws WebGL 2 only with a display: a virtual one.
run_checks "The page test in Firefox" xvfb-run -a node "$root/web/tests/page.mjs" \
    "$root/build/bin/virelap-dump" firefox || result=1
# WebGL 1 and the 2D canvas against WebGL 2, and headless Firefox's view
# without WebGL.
run_checks "The drawings test" node "$root/web/tests/drawings.mjs" || result=1
# The installed app: the manifest, offline, a new version, a launched track.
run_checks "The app test in Chromium" node "$root/web/tests/app.mjs" chromium || result=1
run_checks "The app test in Firefox" xvfb-run -a node "$root/web/tests/app.mjs" firefox || result=1

# The agreement test: the steps of one table through the real window under
# Xvfb, then through the page in headless Chromium, each step's status line,
# readout, measure, camera, profiles' range and lists compared.
agreement() {
    QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$root/build/bin/virelap-agreement-window" "$root/tests/agreement/steps.json" \
        "$root/samples" "$root/build/agreement-window.json" &&
        node "$root/web/tests/agreement.mjs" "$root/tests/agreement/steps.json" \
            "$root/build/agreement-window.json" chromium
}
run_checks "The agreement test" agreement || result=1

# Short fuzz runs: scripts/fuzz.sh builds the harnesses in build-fuzz/ with
# clang and runs them side by side for 30 s each, so the whole step takes
# about a minute after the build, on two cores as on many. Each harness counts
# as one test.
run_checks "The build in build-fuzz/" env VIRELAP_STRICT=ON "$root/scripts/fuzz.sh" 30 || result=1

exit $result
