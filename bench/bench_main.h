// The main of each benchmark program: Google Benchmark's own flags, plus
// --summary_out=FILE, which writes one line per benchmark (its median when
// repeated) for scripts/bench.sh to put in its table:
//   NAME <tab> SECONDS <tab> COUNTER=VALUE ...
// NAME is the name the benchmark was registered under, "open_largest/250x16".
#pragma once

namespace virelap::bench {

int RunBenchmarks(int argc, char** argv);

}  // namespace virelap::bench
