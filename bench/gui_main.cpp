// The benchmarks that draw: one application object, as the viewer has.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "app/scratch_settings.h"
#include "bench/bench_main.h"
#include "viewer/gl/surface_format.h"

int main(int argc, char** argv) {
    virelap::gl::RequestSurfaceFormat();
    QApplication app(argc, argv);
    const virelap::ScratchSettings settings;
    return virelap::bench::RunBenchmarks(argc, argv);
}
