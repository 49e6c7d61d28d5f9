#!/usr/bin/env bash
# The browser page's benchmarks: builds the site (scripts/web.sh) and the
# native benchmarks, runs the native open_largest and frame_largest (under
# Xvfb with Mesa's software renderer, as scripts/bench.sh does), the same
# opens in the WebAssembly core under Node.js (virelap-web-open-loop), then the
# page's figures in headless Chromium with software WebGL, and prints one
# Markdown table, also written to build-web/bench-results/summary.md.
#
#   scripts/bench-web.sh [REPETITIONS]     (default 5)
#
# Nothing here is part of scripts/test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
repetitions="${1:-5}"
tree="$root/build"
out="$root/build-web/bench-results"

"$root/scripts/web.sh" >/dev/null
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRELAP_BENCH=ON -DVIRELAP_GUI=ON >/dev/null
cmake --build "$tree" -j"$(nproc)" --target virelap_bench virelap_gui_bench virelap-largest-tracks >/dev/null
mkdir -p "$out"

export LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb
repeated=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)
"$tree/bin/virelap_bench" --benchmark_filter='^open_largest/' "${repeated[@]}" \
    --summary_out="$out/native-core.tsv" >"$out/native-core.log" 2>&1
xvfb-run -a -s "-screen 0 1280x1024x24" "$tree/bin/virelap_gui_bench" --benchmark_filter='^frame_largest/' \
    "${repeated[@]}" --summary_out="$out/native-gui.tsv" >"$out/native-gui.log" 2>&1
cat "$out/native-core.tsv" "$out/native-gui.tsv" >"$out/native.tsv"

# The same opens in the WebAssembly core under Node.js, without the browser
# (Debian's emcc links with the system's acorn module, as in scripts/web.sh).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build "$root/build-web" -j"${VIRELAP_JOBS:-$(nproc)}" --target virelap-web-open-loop >/dev/null
for shape in 250x16 1000x4; do
    printf 'open_largest/%s\t%s\n' "$shape" "$(node --no-experimental-fetch \
        "$root/build-web/bin/virelap-web-open-loop.js" "$tree/largest/$shape/L${shape^^}.TRK" 30)"
done >"$out/node.tsv"

node "$root/web/bench/page_bench.mjs" "$out/native.tsv" "$repetitions" "$out/node.tsv" |
    tee "$out/summary.md"
