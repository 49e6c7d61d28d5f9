/*
 * Runs the registered benchmarks and, when asked, saves a short tab-separated summary beside the
 * console table. RunBenchmarks takes its own flag out of the arguments before the library parses
 * the rest, then passes a reporter that collects one line per result while the table is printed.
 * The lines are written only after the run has ended.
 */
#include "bench/bench_main.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace virelap::bench {

namespace {

// The console table as usual, and the figures each benchmark ends with.
class SummaryReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repeated runs give a median aggregate, which is taken; an unrepeated run has no
            // aggregates, so its single iteration run stands in.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single)) continue;
            // The adjusted time is in the run's own unit, and dividing by the multiplier gives
            // seconds: 2.5 ms is 2.5 / 1000 = 0.0025. function_name leaves out suffixes such as
            // "/real_time".
            std::string line = run.run_name.function_name + "\t" +
                               std::to_string(run.GetAdjustedRealTime() /
                                              benchmark::GetTimeUnitMultiplier(run.time_unit));
            for (const auto& [name, counter] : run.counters) {
                line += "\t" + name + "=" + std::to_string(counter.value);
            }
            lines_.push_back(line);
        }
    }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::vector<std::string> lines_;
};

constexpr std::string_view kSummaryFlag = "--summary_out=";

}  // namespace

int RunBenchmarks(int argc, char** argv) {
    std::string summaryPath;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with(kSummaryFlag)) {
            // When the flag is given twice, the last one wins.
            summaryPath = arg.substr(kSummaryFlag.size());
        } else {
            args.push_back(argv[i]);
        }
    }
    int count = static_cast<int>(args.size());
    // The null ends the array as in main's argv and is not part of count.
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    // Initialize has removed the flags it knows, so whatever is left besides the program name is
    // an error.
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (!summaryPath.empty()) {
        std::ofstream out(summaryPath);
        for (const std::string& line : reporter.lines()) out << line << '\n';
        // A file that did not open fails here too, since writing to it leaves the stream in its
        // failed state.
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", summaryPath.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace virelap::bench
