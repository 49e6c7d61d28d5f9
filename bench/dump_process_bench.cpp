// virelap-dump as a script runs it, each run a whole process from exec to
// exit: dump_processes, --check, --json and --obj of the 250x16 track side by
// side in each iteration, and --help for the start-up and exit alone;
// library_check, --check --recursive over 300 copies of the sample circuits
// against the processor time of one check on every core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/largest_tracks.h"
#include "support/temp_folder.h"
#include "tools/dump/library_check.h"

namespace virelap::bench {

namespace {

namespace fs = std::filesystem;

const std::string kDump = VIRELAP_DUMP_BINARY;

// The time of each command of an iteration, by its name.
class Timings {
  public:
    // False, with the benchmark's error, when the command failed.
    bool Run(benchmark::State& bench, const std::string& name,
             const std::vector<std::string>& args) {
        const ChildRun run = RunChild(args);
        if (run.exitStatus != 0) {
            bench.SkipWithError((name + " exited with " + std::to_string(run.exitStatus)).c_str());
            return false;
        }
        wall_[name].push_back(run.wallSeconds);
        cpu_[name].push_back(run.cpuSeconds);
        return true;
    }
    double WallMs(const std::string& name) const { return Median(wall_.at(name)) * 1e3; }
    double CpuMs(const std::string& name) const { return Median(cpu_.at(name)) * 1e3; }
    double LastWall(const std::string& name) const { return wall_.at(name).back(); }

  private:
    std::map<std::string, std::vector<double>> wall_;
    std::map<std::string, std::vector<double>> cpu_;
};

void DumpProcesses(benchmark::State& bench, const LargestTrack& track) {
    const writer::TempFolder out;  // on the disk, as a user's OBJ is: its fsync counts
    const std::map<std::string, std::vector<std::string>> commands = {
        {"check", {kDump, "--check", track.TrackPath}},
        {"json", {kDump, "--json", track.TrackPath}},
        {"obj", {kDump, "--obj", (out / "lines.obj").string(), track.TrackPath}},
        {"start", {kDump, "--help"}},
    };
    Timings warm;  // the files into the page cache
    for (const auto& [name, args] : commands) {
        if (!warm.Run(bench, name, args)) return;
    }
    Timings timings;
    for (auto _ : bench) {
        for (const auto& [name, args] : commands) {
            if (!timings.Run(bench, name, args)) return;
        }
        bench.SetIterationTime(timings.LastWall("check"));
    }
    for (const char* name : {"check", "json", "obj", "start"}) {
        bench.counters[std::string(name) + "_ms"] = timings.WallMs(name);
        bench.counters[std::string(name) + "_cpu_ms"] = timings.CpuMs(name);
    }
    bench.counters["json_x"] = timings.WallMs("json") / timings.WallMs("check");
    bench.counters["obj_x"] = timings.WallMs("obj") / timings.WallMs("check");
}

constexpr int kLibraryTracks = 300;
const char* const kSamples[] = {"harbour", "ridgeway"};

// kLibraryTracks folders, each a copy of one of the samples in turn.
void FillLibrary(const fs::path& library) {
    for (int i = 0; i < kLibraryTracks; ++i) {
        const char* sample = kSamples[i % 2];
        fs::copy(fs::path(VIRELAP_SAMPLES_DIR) / sample,
                 library / (std::string(sample) + std::to_string(i)), fs::copy_options::recursive);
    }
}

void LibraryCheck(benchmark::State& bench) {
    const writer::TempFolder library;
    FillLibrary(library.path());
    // The processor time of one check, whole process, of each sample in turn.
    const std::vector<std::string> one[] = {
        {kDump, "--check", VIRELAP_SAMPLES_DIR "/harbour/HARBOUR.TRK"},
        {kDump, "--check", VIRELAP_SAMPLES_DIR "/ridgeway/RIDGEWAY.DAT"},
    };
    Timings timings;
    for (int i = 0; i < 20; ++i) {
        if (!timings.Run(bench, "one", one[i % 2])) return;
    }
    const std::vector<std::string> all = {kDump, "--check", "--recursive", library.path().string()};
    if (!timings.Run(bench, "library", all)) return;  // the copies into the page cache
    for (auto _ : bench) {
        if (!timings.Run(bench, "library", all)) return;
        bench.SetIterationTime(timings.LastWall("library"));
    }
    const double cores = dump::UsableCores();
    const double oneMs = timings.CpuMs("one");
    bench.counters["tracks"] = kLibraryTracks;
    bench.counters["cores"] = cores;
    bench.counters["one_check_cpu_ms"] = oneMs;
    // Every core busy with nothing but whole checks.
    bench.counters["ideal_ms"] = oneMs * kLibraryTracks / cores;
}

[[maybe_unused]] const bool registered = [] {
    const LargestTrack& track = LargestTracks()[0];
    benchmark::RegisterBenchmark(("dump_processes/" + track.Size).c_str(), DumpProcesses, track)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark("library_check/300", LibraryCheck)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(5);
    return true;
}();

}  // namespace

}  // namespace virelap::bench
