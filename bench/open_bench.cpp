// open_largest: the whole open command on a largest track, from the file
// choice to every line filled; open_check: the same into a state without the
// lap and trace lines, as virelap-dump --check opens; check_joins: the track
// check alone; check_lines: the lap line check alone, beside it; read_floor: the same files read
// into memory and nothing else, the least an open can take.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/largest_tracks.h"
#include "bench/placed_points.h"
#include "session/check_as_read.h"
#include "session/line_check.h"
#include "session/open_command.h"

namespace virelap::bench {

namespace {

// With the lines the window shows, or without them, as the track check opens.
void OpenLargest(benchmark::State& bench, const LargestTrack& track, bool lines) {
    auto state = lines ? MakeState() : MakeStateWithoutLines();
    // The first open fills the page cache; a refused track ends the benchmark.
    if (!OpenTrack(*state, track.TrackPath).Completed()) {
        bench.SkipWithError(("cannot open " + track.TrackPath).c_str());
        return;
    }
    int dialogs = 0;
    for (auto _ : bench) dialogs += OpenTrack(*state, track.TrackPath).Message ? 1 : 0;
    if (lines) bench.counters["points"] = static_cast<double>(PlacedPoints(state->scene));
    bench.counters["dialogs"] = dialogs;
}

// The track check alone, on the tables of an open track.
void CheckJoinsLargest(benchmark::State& bench, const LargestTrack& track) {
    auto state = MakeStateWithoutLines();
    if (!OpenTrack(*state, track.TrackPath).Completed()) {
        bench.SkipWithError(("cannot open " + track.TrackPath).c_str());
        return;
    }
    int32_t open = 0;
    for (auto _ : bench) open += CheckTablesAsRead(*state->track, {}).OpenCount;
    bench.counters["open_joins"] = open;
}

// The lap line check alone, on the points of an open track.
void CheckLinesLargest(benchmark::State& bench, const LargestTrack& track) {
    auto state = MakeStateWithoutLines();
    if (!OpenTrack(*state, track.TrackPath).Completed()) {
        bench.SkipWithError(("cannot open " + track.TrackPath).c_str());
        return;
    }
    size_t findings = 0;
    for (auto _ : bench) findings = CheckLinesOnScreen(*state).Findings.size();
    bench.counters["findings"] = static_cast<double>(findings);
}

bool ReadWhole(const std::string& path, std::vector<uint8_t>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    ::close(fd);
    return done == bytes.size();
}

void ReadFloor(benchmark::State& bench, const LargestTrack& track) {
    std::vector<std::vector<uint8_t>> images;
    int64_t total = 0;
    for (const std::string& file : track.Files) {
        std::error_code error;
        const auto size = std::filesystem::file_size(file, error);
        if (error) {
            bench.SkipWithError(("cannot read " + file).c_str());
            return;
        }
        images.emplace_back(size);
        total += static_cast<int64_t>(size);
    }
    for (auto _ : bench) {
        bool whole = true;
        for (size_t i = 0; i < images.size(); ++i)
            whole = ReadWhole(track.Files[i], images[i]) && whole;
        benchmark::ClobberMemory();
        if (!whole) {
            bench.SkipWithError("a file changed while it was read");
            break;
        }
    }
    bench.SetBytesProcessed(bench.iterations() * total);
}

[[maybe_unused]] const bool registered = [] {
    for (const LargestTrack& track : LargestTracks()) {
        benchmark::RegisterBenchmark(("open_largest/" + track.Size).c_str(), OpenLargest, track,
                                     true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("open_check/" + track.Size).c_str(), OpenLargest, track,
                                     false)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("check_joins/" + track.Size).c_str(), CheckJoinsLargest,
                                     track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("check_lines/" + track.Size).c_str(), CheckLinesLargest,
                                     track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark(("read_floor/" + track.Size).c_str(), ReadFloor, track)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    return true;
}();

}  // namespace

}  // namespace virelap::bench
