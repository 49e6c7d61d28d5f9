// The benchmarks that draw: one application object, as the viewer has.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/scratch_settings.h"
#include "app/surface_format.h"
#include "bench/bench_main.h"

int main(int argc, char** argv) {
    virelap::RequestSurfaceFormat();
    QApplication app(argc, argv);
    const virelap::ScratchSettings settings;
    return virelap::bench::RunBenchmarks(argc, argv);
}
