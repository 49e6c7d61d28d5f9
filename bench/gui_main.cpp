// The benchmarks that draw: one application object, as the viewer has.
#include <QApplication>

#include "bench/bench_main.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    return virelap::bench::RunBenchmarks(argc, argv);
}
