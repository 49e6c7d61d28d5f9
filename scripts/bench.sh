#!/usr/bin/env bash
# Builds and runs the benchmarks, then prints their summary as a Markdown
# table. The core benchmarks run directly; those that draw run under Xvfb with
# Mesa's software renderer, follow_rate on two cores. Peak memory is measured
# for virelap-dump --json and for the viewer window, each on the largest track.
#
#   scripts/bench.sh [REPETITIONS]     (default 5; the table shows medians)
#
# The build is the normal one in build/ (RelWithDebInfo, as scripts/run.sh
# builds the viewer). Nothing here is part of scripts/test.sh.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
repetitions="${1:-5}"
tree="${VIRELAP_BENCH_TREE:-$root/build}"  # another build tree, if given
bin="$tree/bin"
out="$tree/bench-results"

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIRELAP_BENCH=ON -DVIRELAP_GUI=ON >/dev/null
cmake --build "$tree" -j"$(nproc)" --target virelap_bench virelap_gui_bench virelap-peak-rss \
    virelap-dump virelap-screenshot virelap-largest-tracks
mkdir -p "$out"

largest="$tree/largest/250x16/L250X16.TRK"
export LIBGL_ALWAYS_SOFTWARE=1 QT_QPA_PLATFORM=xcb
on_xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
repeated=(--benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true)

"$bin/virelap_bench" "${repeated[@]}" --summary_out="$out/core.tsv"
on_xvfb "$bin/virelap_gui_bench" --benchmark_filter='^(frame_|open_to_frame|reload_latency|profiles_|start_)' "${repeated[@]}" \
    --summary_out="$out/gui.tsv"
# Follow mode with two cores, or all there are when fewer.
follow_cores=0
if (($(nproc) >= 2)); then follow_cores=0,1; fi
on_xvfb taskset -c "$follow_cores" "$bin/virelap_gui_bench" --benchmark_filter='^follow_rate' \
    --summary_out="$out/follow.tsv"

peak_kb() { "$bin/virelap-peak-rss" "$@" 2>&1 >/dev/null | sed -n 's/^peak_rss_kb //p'; }
dump_kb="$(peak_kb "$bin/virelap-dump" --json "$largest")"
# The viewer's window with the track opened and drawn, as virelap-screenshot
# shows it.
viewer_kb="$(on_xvfb "$bin/virelap-peak-rss" "$bin/virelap-screenshot" "$largest" \
    "$out/largest.png" 2>&1 >/dev/null | sed -n 's/^peak_rss_kb //p')"

cat "$out/core.tsv" "$out/gui.tsv" "$out/follow.tsv" | awk -F'\t' \
    -v cores="$(nproc)" -v reps="$repetitions" -v follow_cores="$(( $(nproc) >= 2 ? 2 : 1 ))" \
    -v dump_kb="$dump_kb" -v viewer_kb="$viewer_kb" '
{
    seconds[$1] = $2
    for (i = 3; i <= NF; ++i) {
        split($i, kv, "=")
        counter[$1, kv[1]] = kv[2]
    }
}
function ms(name) { return sprintf("%.2f ms", seconds[name] * 1000) }
function us(name) { return sprintf("%.0f µs", seconds[name] * 1e6) }
function ratio(a, b) { return sprintf("%.2f x", seconds[a] / seconds[b]) }
function per_point(name) { return seconds[name] * 1e9 / counter[name, "points"] }
END {
    printf "Medians of %d runs on %d cores (follow_rate: one ride of 10 s on %d cores).\n\n", reps, cores, follow_cores
    print "| figure | 250x16 | 1000x4 | target |"
    print "|---|---|---|---|"
    printf "| open_largest | %s | %s | at most 10 ms |\n", ms("open_largest/250x16"), ms("open_largest/1000x4")
    printf "| open_check | %s | %s | |\n", ms("open_check/250x16"), ms("open_check/1000x4")
    printf "| check_joins | %s | %s | |\n", ms("check_joins/250x16"), ms("check_joins/1000x4")
    printf "| check_lines | %s | %s | at most 2 ms |\n", ms("check_lines/250x16"), ms("check_lines/1000x4")
    printf "| read_floor | %s | %s | |\n", ms("read_floor/250x16"), ms("read_floor/1000x4")
    printf "| open_largest / read_floor | %s | %s | |\n", \
        ratio("open_largest/250x16", "read_floor/250x16"), ratio("open_largest/1000x4", "read_floor/1000x4")
    printf "| frame_largest | %s | %s | |\n", ms("frame_largest/250x16"), ms("frame_largest/1000x4")
    printf "| frame_floor | %s | %s | |\n", ms("frame_floor/250x16"), ms("frame_floor/1000x4")
    printf "| frame_largest / frame_floor | %s | %s | at most 1.3 x |\n", \
        ratio("frame_largest/250x16", "frame_floor/250x16"), ratio("frame_largest/1000x4", "frame_floor/1000x4")
    printf "| frame_largest, Smooth Lines | %s | %s | |\n", ms("frame_largest_smooth/250x16"), ms("frame_largest_smooth/1000x4")
    printf "| frame_largest, Smooth Lines / frame_floor | %s | %s | |\n", \
        ratio("frame_largest_smooth/250x16", "frame_floor/250x16"), ratio("frame_largest_smooth/1000x4", "frame_floor/1000x4")
    printf "| frame_largest, 3-pixel lines | %s | %s | |\n", ms("frame_largest_wide/250x16"), ms("frame_largest_wide/1000x4")
    printf "| frame_largest, 3-pixel lines / frame_largest | %s | %s | at most 1.3 x |\n", \
        ratio("frame_largest_wide/250x16", "frame_largest/250x16"), ratio("frame_largest_wide/1000x4", "frame_largest/1000x4")
    split("1000 2500 5000 10000", sizes, " ")
    for (i = 1; i <= 4; ++i) {
        printf "| time per point, %s records | %.1f ns | %.1f ns | |\n", sizes[i], \
            per_point("build_series/250x16/" sizes[i]), per_point("build_series/1000x4/" sizes[i])
    }
    printf "| time per point, 10000 / 1000 records | %.2f x | %.2f x | at most 1.3 x |\n", \
        per_point("build_series/250x16/10000") / per_point("build_series/250x16/1000"), \
        per_point("build_series/1000x4/10000") / per_point("build_series/1000x4/1000")
    split("pick_largest pick_largest_new_view pick_largest_low_view", picks, " ")
    for (i = 1; i <= 3; ++i) {
        printf "| %s | %s | %s | at most 2 ms |\n", picks[i], us(picks[i] "/250x16"), us(picks[i] "/1000x4")
    }
    printf "| pick_every_node | %s | %s | |\n", ms("pick_every_node/250x16"), ms("pick_every_node/1000x4")
    printf "| compare_largest | %s | %s | at most 5 ms |\n", ms("compare_largest/250x16"), ms("compare_largest/1000x4")
    printf "| open_to_frame | %s | | at most 100 ms |\n", ms("open_to_frame")
    printf "| reload_latency | %s | | at most 100 ms |\n", ms("reload_latency")
    printf "| reload_latency_moved | %s | | at most 100 ms |\n", ms("reload_latency_moved")
    printf "| profiles_open | %s | | at most 200 ms |\n", ms("profiles_open")
    printf "| profiles_zoom | %s | | at most 50 ms |\n", ms("profiles_zoom")
    printf "| start_with_profiles | %s | | |\n", ms("start_with_profiles")
    printf "| start_without_profiles | %s | | |\n", ms("start_without_profiles")
    printf "| start_with_profiles / start_without_profiles | %s | | at most 1.5 x |\n", \
        ratio("start_with_profiles", "start_without_profiles")
    printf "| follow_rate | %.2f ticks/s | | at least 19.5 ticks/s |\n", counter["follow_rate", "ticks_per_second"]
    p = "dump_processes/250x16"
    check = counter[p, "check_ms"]
    start = counter[p, "start_ms"]
    printf "| virelap-dump --check, whole process | %.2f ms | | at most 41 ms |\n", check
    printf "| of which start-up and exit (virelap-dump --help) | %.2f ms | | |\n", start
    printf "| of which the open and the check, as open_check | %s | | |\n", ms("open_check/250x16")
    printf "| of which the first writes into fresh memory, and its release | %.2f ms | | |\n", \
        check - start - seconds["open_check/250x16"] * 1000
    printf "| virelap-dump --json, whole process | %.2f ms | | |\n", counter[p, "json_ms"]
    printf "| --json / --check | %.2f x | | at most 3 x |\n", counter[p, "json_x"]
    printf "| virelap-dump --obj, whole process (its fsync included) | %.2f ms | | |\n", counter[p, "obj_ms"]
    printf "| --obj / --check | %.2f x | | at most 3 x |\n", counter[p, "obj_x"]
    printf "| --obj / --check, processor time | %.2f x | | |\n", \
        counter[p, "obj_cpu_ms"] / counter[p, "check_cpu_ms"]
    printf "| library_check, 300 sample tracks | %s | | |\n", ms("library_check/300")
    printf "| library_check / (one check x 300 / %d cores) | %.2f x | | at most 1.5 x |\n", \
        counter["library_check/300", "cores"], \
        seconds["library_check/300"] * 1000 / counter["library_check/300", "ideal_ms"]
    printf "| peak memory, virelap-dump --json | %.1f MB | | at most 64 MB |\n", dump_kb / 1024
    printf "| peak memory, viewer with the track | %.1f MB | | at most 200 MB |\n", viewer_kb / 1024
}' | tee "$out/summary.md"
