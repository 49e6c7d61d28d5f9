// The benchmarks that draw: one application object, as the viewer has.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "bench/bench_main.h"

int main(int argc, char** argv) {
    // The window keeps recent tracks: in a scratch folder, not the user's.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QApplication app(argc, argv);
    return virelap::bench::RunBenchmarks(argc, argv);
}
